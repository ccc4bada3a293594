/*
 * Reports schemas that leave their accepted values unbounded, type by type. A handler visits each
 * schema and skips disabled ones. For each type that shouldCheck accepts, it applies that type's
 * bound test, so a schema typed both integer and string can get two issues. setOptions replaces
 * the set of checked types only once the new set is fully built and found non-empty.
 */
#include "rules/schema_constraints.h"

#include <array>
#include <utility>
#include <variant>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using openapi::Schema;
using openapi::SchemaType;

// The monostate alternative means the keyword is absent; any other alternative counts as present,
// whatever form it holds.
bool isPresent(openapi::ExclusiveBound const& bound) {
  return !std::holds_alternative<std::monostate>(bound);
}

// Both sides are required: minimum 0 with no upper bound fails, and so does maximum 10 alone.
bool hasRange(Schema const* schema) {
  bool const upper = schema->maximum().has_value() || isPresent(schema->exclusiveMaximum());
  bool const lower = schema->minimum().has_value() || isPresent(schema->exclusiveMinimum());
  return upper && lower;
}

// Any one of the four is enough; an empty enum list does not count.
bool hasLengthBound(Schema const* schema) {
  return schema->maxLength().has_value() || schema->format() != nullptr ||
         schema->pattern().has_value() || !schema->enums().empty();
}

// additionalProperties counts only when it is present and isFalsy holds for it; a null result
// never counts.
bool hasPropertyBound(Schema const* schema) {
  if (schema->maxProperties().has_value()) return true;
  Schema const* const additional = schema->additionalProperties();
  return additional != nullptr && additional->isFalsy();
}

class SchemaConstraintsHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaConstraintsHandler(SchemaConstraints const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  // The five checks are independent and run in a fixed order, so issues come out as integer,
  // number, string, array, object.
  void handle(Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    if (rule_.shouldCheck(schema, SchemaType::Integer) && !hasRange(schema)) {
      report(schema, "Integer schema does not define constraints restricting its range");
    }
    if (rule_.shouldCheck(schema, SchemaType::Number) && !hasRange(schema)) {
      report(schema, "Numeric schema does not define constraints restricting its range");
    }
    if (rule_.shouldCheck(schema, SchemaType::String) && !hasLengthBound(schema)) {
      report(schema, "String schema does not define constraints restricting its length");
    }
    if (rule_.shouldCheck(schema, SchemaType::Array) && !schema->maxItems().has_value()) {
      report(schema, "Array schema does not define constraints restricting its size");
    }
    if (rule_.shouldCheck(schema, SchemaType::Object) && !hasPropertyBound(schema)) {
      report(schema, "Object schema does not define constraints restricting its size");
    }
  }

 private:
  void report(Schema const* schema, char const* message) {
    rule_.addIssue(context_, message, schema);
  }

  SchemaConstraints const& rule_;
  Context& context_;
};

}  // namespace

// By default all five types are checked; setOptions may narrow the set.
SchemaConstraints::SchemaConstraints(Severity severity)
    : Rule(Id, severity),
      typesToCheck_{SchemaType::Object, SchemaType::Array, SchemaType::Number, SchemaType::String,
                    SchemaType::Integer} {}

void SchemaConstraints::setOptions(jv::JV const* options) {
  if (options == nullptr || !options->isObject()) {
    throw RuleConfigurationError(Id, "Options must be an object");
  }
  // Only these five keys are read, so other keys in the options object are ignored; absent or
  // false keys add nothing.
  static constexpr std::array<std::pair<char const*, SchemaType>, 5> kTypeKeys{{
      {"integer", SchemaType::Integer},
      {"number", SchemaType::Number},
      {"string", SchemaType::String},
      {"array", SchemaType::Array},
      {"object", SchemaType::Object},
  }};
  std::set<SchemaType> types;
  for (auto const& [key, type] : kTypeKeys) {
    jv::JV const* const flag = options->optionalBooleanProperty(key);
    if (flag != nullptr && flag->booleanValue()) types.insert(type);
  }
  if (types.empty()) {
    throw RuleConfigurationError(
        Id, "At least one of integer, number, string, array or object must be true");
  }
  // The local set is moved in only here, after every step that can throw.
  typesToCheck_ = std::move(types);
}

bool SchemaConstraints::shouldCheck(Schema const* schema, SchemaType type) const {
  // Null and Boolean are refused up front; setOptions never inserts them anyway.
  if (type == SchemaType::Null || type == SchemaType::Boolean) return false;
  return schema->hasType(type) && typesToCheck_.count(type) != 0;
}

void SchemaConstraints::run(Context& context) {
  SchemaConstraintsHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
