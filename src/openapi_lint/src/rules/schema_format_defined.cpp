/*
 * Reports schemas whose single type is number or integer but whose format is not one of the two
 * built-in formats for that type. run builds a handler holding the rule and the context and lets
 * Context::visitNodes walk the document; only the Schema overload is overridden, and the
 * using-declaration keeps the inherited handle overloads for all other nodes. Each issue goes
 * through the rule's addIssue on the offending schema.
 */
#include "rules/schema_format_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using openapi::Schema;
using openapi::SchemaFormat;
using openapi::SchemaType;

// By name: a custom format can never take a built-in name, so the name identifies the format.
bool isOneOf(SchemaFormat const* format, SchemaFormat const& first, SchemaFormat const& second) {
  return format != nullptr && (format->name() == first.name() || format->name() == second.name());
}

class SchemaFormatDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaFormatDefinedHandler(SchemaFormatDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(Schema const* schema) override {
    // Exactly one type is required, so a schema with none or with several, such as integer plus
    // null, is skipped before types().at(0) is read.
    if (rule_.isDisabled(schema) || schema->types().size() != 1) return;
    SchemaType const type = schema->types().at(0);
    // A schema with no format fails too, because isOneOf returns false on null; a custom format
    // fails by its name.
    if (type == SchemaType::Number &&
        !isOneOf(schema->format(), SchemaFormat::Float, SchemaFormat::Double)) {
      rule_.addIssue(context_, "Schema with number type does not define proper format", schema);
    } else if (type == SchemaType::Integer &&
               !isOneOf(schema->format(), SchemaFormat::Int32, SchemaFormat::Int64)) {
      rule_.addIssue(context_, "Schema with integer type does not define proper format", schema);
    }
  }

 private:
  SchemaFormatDefined const& rule_;
  Context& context_;
};

}  // namespace

void SchemaFormatDefined::run(Context& context) {
  SchemaFormatDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
