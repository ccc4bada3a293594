#pragma once

// "json": One JSON array: an object per file with issues, holding "filePath" and its "messages".
// Issues without a position print 0 as line and column where a format prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::jv {
class JSONWriter;
}  // namespace corvane::jv

namespace corvane::openapi_lint {

class JSONFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "json";
  using Formatter::Formatter;
  void format(Context const& context) override;

 private:
  void flush(jv::JSONWriter& writer);
};

}  // namespace corvane::openapi_lint
