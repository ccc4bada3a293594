#pragma once

// "format", in every dialect. Checked only when the dialect's strict-format flag is on (the
// registry leaves it off): then a value of the kind a known format applies to must pass that
// format's check, and a failure has no issue of its own. Unknown names and other kinds always pass.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

using FormatValidator = std::tuple<char const*, jv::JV::Type, std::function<bool(jv::JV const*)>>;

// The 24 formats that can be checked: name, the kind of value it applies to, and its check.
extern std::array<FormatValidator, 24> const formatValidatorFuncs;

class FormatKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "format";
  FormatKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value, bool strict);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool strict);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::string format_;  // empty for a name outside the table
  bool strict_;
};

}  // namespace corvane::jv::schema::draft4
