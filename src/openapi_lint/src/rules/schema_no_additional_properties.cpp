/*
 * Reports object-typed schemas whose additionalProperties() is null. run hands a Schema-only
 * handler to Context::visitNodes, and disabled schemas are skipped before the check.
 */
#include "rules/schema_no_additional_properties.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class SchemaNoAdditionalPropertiesHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaNoAdditionalPropertiesHandler(SchemaNoAdditionalProperties const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    // hasType is used rather than a single-type test, so a schema typed object and null is also
    // checked. Any non-null additionalProperties passes, whatever it allows.
    if (schema->hasType(openapi::SchemaType::Object) && schema->additionalProperties() == nullptr) {
      rule_.addIssue(context_, "Object schema does not disable additional properties", schema);
    }
  }

 private:
  SchemaNoAdditionalProperties const& rule_;
  Context& context_;
};

}  // namespace

void SchemaNoAdditionalProperties::run(Context& context) {
  SchemaNoAdditionalPropertiesHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
