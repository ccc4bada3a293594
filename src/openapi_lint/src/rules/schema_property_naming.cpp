/*
 * Checks each property name of every visited schema against the configured naming convention.
 * setOptions stores the convention on the rule, and run copies it into a fresh handler, so options
 * set before run take effect for that run. The handler reports through the rule on the schema that
 * owns the properties.
 */
#include "rules/schema_property_naming.h"

#include <string>

#include <fmt/core.h>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"
#include "rules/naming_option.h"

namespace corvane::openapi_lint {

namespace {

class SchemaPropertyNamingHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaPropertyNamingHandler(SchemaPropertyNaming const& rule, Context& context,
                              NamingConvention convention)
      : rule_(rule), context_(context), convention_(convention) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    for (auto const& entry : schema->properties()) {
      std::string const& name = entry.first;
      // A name passes only when converting it leaves it unchanged, so each convention's rules live
      // in toConvention alone. Each differing name gives its own issue.
      if (toConvention(name, convention_) == name) continue;
      rule_.addIssue(context_,
                     fmt::format("Schema property '{}' is not in the '{}' convention", name,
                                 conventionName(convention_)),
                     schema);
    }
  }

 private:
  SchemaPropertyNaming const& rule_;
  Context& context_;
  NamingConvention convention_;
};

}  // namespace

void SchemaPropertyNaming::setOptions(jv::JV const* options) {
  convention_ = readNamingOption(options, Id);
}

void SchemaPropertyNaming::run(Context& context) {
  SchemaPropertyNamingHandler handler(*this, context, convention_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
