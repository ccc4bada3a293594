/*
 * Checks the names of object properties whose schema has a date, date-time or time format. The
 * handler starts from each such schema and climbs to its parent. Only when the parent is an
 * object-typed schema does it search that parent's properties for entries holding this exact
 * schema and test their names against the configured suffix.
 */
#include "rules/schema_datetime_suffix.h"

#include <string>

#include <fmt/core.h>

#include "configuration.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

using openapi::Schema;
using openapi::SchemaFormat;

// Formats are matched by name against the three built-in date and time formats; a missing format
// means no check.
bool isDateOrTime(SchemaFormat const* format) {
  if (format == nullptr) return false;
  std::string const& name = format->name();
  return name == SchemaFormat::Date.name() || name == SchemaFormat::DateTime.name() ||
         name == SchemaFormat::Time.name();
}

class SchemaDatetimeSuffixHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaDatetimeSuffixHandler(SchemaDatetimeSuffix const& rule, Context& context)
      : rule_(rule), context_(context), suffix_(rule.suffix()) {}

  using openapi::NodeVisitHandler::handle;
  void handle(Schema const* schema) override {
    if (rule_.isDisabled(schema) || !isDateOrTime(schema->format())) return;
    openapi::Node const* const parent = schema->parent();
    // A schema whose parent is missing or is not a schema node has no property name to check.
    if (parent == nullptr || parent->nodeType() != openapi::NodeType::Schema) return;
    auto const* const object = static_cast<Schema const*>(parent);
    if (!object->hasType(openapi::SchemaType::Object)) return;
    for (auto const& entry : object->properties()) {
      std::string const& name = entry.first;
      // The pointer comparison finds the names under which this very schema is stored. With suffix
      // "_at", "created" is reported and "created_at" is not.
      if (object->property(name) != schema || endsWith(name, suffix_)) continue;
      rule_.addIssue(context_, fmt::format("Property name {} should end with {}", name, suffix_),
                     schema);
    }
  }

 private:
  SchemaDatetimeSuffix const& rule_;
  Context& context_;
  // This refers to the rule's own string, so setOptions must not change the suffix while a handler
  // is in use.
  std::string const& suffix_;
};

}  // namespace

void SchemaDatetimeSuffix::setOptions(jv::JV const* options) {
  if (options == nullptr) throw RuleConfigurationError(Id, "Options must not be null");
  if (!options->isString()) throw RuleConfigurationError(Id, "Options must be a string");
  if (options->stringValue().empty()) {
    throw RuleConfigurationError(Id, "Options must not be empty");
  }
  suffix_ = options->stringValue();
}

void SchemaDatetimeSuffix::run(Context& context) {
  SchemaDatetimeSuffixHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
