#pragma once

// "schema-constraints": schemas should bound what they accept. For each checked type the schema
// has, in the order integer, number, string, array, object, one issue when the bound is missing:
// - integer/number: both an upper (maximum or exclusiveMaximum) and a lower (minimum or
//   exclusiveMinimum) bound, in either the 3.0 or the 3.1 form: "Integer schema does not define
//   constraints restricting its range" / "Numeric schema does not define constraints restricting
//   its range";
// - string: maxLength, a format, a pattern or a non-empty enum: "String schema does not define
//   constraints restricting its length";
// - array: maxItems: "Array schema does not define constraints restricting its size";
// - object: maxProperties, or additionalProperties that accepts nothing: "Object schema does not
//   define constraints restricting its size".
// Options: an object of booleans {"integer", "number", "string", "array", "object"} naming the
// types to check (absent counts as false, at least one must be true); by default all five.

#include <set>

#include "corvane/openapi/schema_type.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

class SchemaConstraints final : public Rule {
 public:
  static constexpr char const* Id = "schema-constraints";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  explicit SchemaConstraints(Severity severity);
  // Throws RuleConfigurationError "Options must be an object" or "At least one of integer,
  // number, string, array or object must be true", and the value layer's JVError for a key that is
  // not a boolean; the types checked stay as they were on any error.
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

  // Whether `type` is checked for `schema`: never for null and boolean, only when the schema has
  // the type, and only when the options ask for it.
  bool shouldCheck(openapi::Schema const* schema, openapi::SchemaType type) const;

 private:
  std::set<openapi::SchemaType> typesToCheck_;
};

}  // namespace corvane::openapi_lint
