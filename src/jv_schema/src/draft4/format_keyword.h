#pragma once

// "format", in every dialect. Checked only when the dialect's strict-format flag is on (the
// registry leaves it off): then a value of the kind a known format applies to must pass that
// format's check (corvane/jv/format_checks.h), and a failure has no issue of its own. Unknown
// names and other kinds always pass.

#include <memory>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv {
struct FormatCheck;
}

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class FormatKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "format";
  FormatKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value, bool strict);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool strict);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  jv::FormatCheck const* format_;  // null for a name the program does not check
  bool strict_;
};

}  // namespace corvane::jv::schema::draft4
