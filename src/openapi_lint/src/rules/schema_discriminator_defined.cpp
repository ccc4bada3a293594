/*
 * Reports schemas that list oneOf alternatives without a discriminator. A handler on the context's
 * node walk checks each schema, skips disabled ones, and raises at most one issue per schema.
 */
#include "rules/schema_discriminator_defined.h"

#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class SchemaDiscriminatorDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaDiscriminatorDefinedHandler(SchemaDiscriminatorDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    // An empty oneOf list needs no discriminator, and any discriminator that is present passes,
    // whatever it contains.
    if (!schema->oneOf().empty() && schema->discriminator() == nullptr) {
      rule_.addIssue(context_, "Schema with oneOf clause does not have a discriminator", schema);
    }
  }

 private:
  SchemaDiscriminatorDefined const& rule_;
  Context& context_;
};

}  // namespace

void SchemaDiscriminatorDefined::run(Context& context) {
  SchemaDiscriminatorDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
