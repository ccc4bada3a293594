#pragma once

// "stylish": A terminal report: issues under their file name in aligned columns with ANSI colours,
// then a summary of counts. Issues without a position print 0 as line and column where a format
// prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class StylishFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "stylish";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
