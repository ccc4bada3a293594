/*
 * Reports schemas whose enum holds a value of a JSON kind that the schema's types do not admit. A
 * handler on the context's node walk tests each value against the schema's type list. It raises
 * one issue per schema, however many values fail.
 */
#include "rules/schema_enum_types.h"

#include <algorithm>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using openapi::Schema;
using openapi::SchemaType;

bool allowsValue(Schema const* schema, jv::JV const& value) {
  switch (value.type()) {
    case jv::JV::Type::Null:
      return schema->hasType(SchemaType::Null);
    case jv::JV::Type::Boolean:
      return schema->hasType(SchemaType::Boolean);
    // A number always fits "number" but fits "integer" only when isInteger holds: 2 fits an
    // integer schema, and 2.5 does not.
    case jv::JV::Type::Number:
      return schema->hasType(SchemaType::Number) ||
             (value.isInteger() && schema->hasType(SchemaType::Integer));
    case jv::JV::Type::String:
      return schema->hasType(SchemaType::String);
    case jv::JV::Type::Array:
      return schema->hasType(SchemaType::Array);
    case jv::JV::Type::Object:
      return schema->hasType(SchemaType::Object);
  }
  // Reached only for a type value outside the cases listed above, which then counts as not
  // allowed.
  return false;
}

class SchemaEnumTypesHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaEnumTypesHandler(SchemaEnumTypes const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    auto const& values = schema->enums();
    // An empty enum list passes, since all_of over no elements is true.
    bool const allAllowed = std::all_of(values.begin(), values.end(), [&](auto const& value) {
      return allowsValue(schema, *value);
    });
    if (!allAllowed) rule_.addIssue(context_, "Enum value type is not in the schema type", schema);
  }

 private:
  SchemaEnumTypes const& rule_;
  Context& context_;
};

}  // namespace

void SchemaEnumTypes::run(Context& context) {
  SchemaEnumTypesHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
