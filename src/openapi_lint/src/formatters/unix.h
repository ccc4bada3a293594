#pragma once

// "unix": One line per issue, "<file>:L:C: <message>. [Error/<rule>]", then "N problems".
// Issues without a position print 0 as line and column where a format prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class UnixFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "unix";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
