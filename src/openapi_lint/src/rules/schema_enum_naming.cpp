/*
 * Checks that string enum values already follow a naming convention. run passes the rule's current
 * convention by value into a handler for the context's node walk. Each string value is converted
 * with toConvention and compared with its original text, and any change marks that value as
 * off-convention.
 */
#include "rules/schema_enum_naming.h"

#include <string>

#include <fmt/core.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_lint/context.h"
#include "rules/naming_option.h"

namespace corvane::openapi_lint {

namespace {

class SchemaEnumNamingHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaEnumNamingHandler(SchemaEnumNaming const& rule, Context& context,
                          NamingConvention convention)
      : rule_(rule), context_(context), convention_(convention) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override {
    if (rule_.isDisabled(schema)) return;
    for (auto const& value : schema->enums()) {
      if (!value->isString()) continue;
      auto const& text = value->stringValue();
      // toConvention works on a copy, so the enum text itself is never altered; equality with the
      // original is the whole test.
      if (toConvention(std::string(text), convention_) == text) continue;
      rule_.addIssue(context_,
                     fmt::format("Schema enum value '{}' is not in the '{}' convention", text,
                                 conventionName(convention_)),
                     schema);
    }
  }

 private:
  SchemaEnumNaming const& rule_;
  Context& context_;
  NamingConvention convention_;
};

}  // namespace

// readNamingOption does all the validation, and convention_ is assigned only if it returns without
// throwing.
void SchemaEnumNaming::setOptions(jv::JV const* options) {
  convention_ = readNamingOption(options, Id);
}

void SchemaEnumNaming::run(Context& context) {
  SchemaEnumNamingHandler handler(*this, context, convention_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
