/*
 * Reports every schema that carries a format whose own type is not among the schema's types. run
 * hands a Schema-only handler to Context::visitNodes. A schema without a format is never reported.
 */
#include "rules/schema_format_type_mismatch.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class SchemaFormatTypeMismatchHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaFormatTypeMismatchHandler(SchemaFormatTypeMismatch const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    openapi::SchemaFormat const* const format = schema->format();
    // This tests membership, not equality: a schema with several types passes as long as one of
    // them is the format's type.
    if (format != nullptr && !schema->hasType(format->type())) {
      rule_.addIssue(context_, "Schema type and format do not match", schema);
    }
  }

 private:
  SchemaFormatTypeMismatch const& rule_;
  Context& context_;
};

}  // namespace

void SchemaFormatTypeMismatch::run(Context& context) {
  SchemaFormatTypeMismatchHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
