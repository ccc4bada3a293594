/*
 * Builds the data of one resource's component: its navigation id, heading, type text, description
 * and requirements. An object schema also gets one entry per resolvable property. Last comes the
 * import of the resource's usage component. Each description is translated for the part's locale
 * before its Markdown is turned into HTML.
 */
#include "resource.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/markdown/to_html.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "schema_type_texts.h"
#include "utils.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// The HTML of the translated description, when there is a text.
void setDescription(Context const& context, Locale const& locale, openapi::Schema const* schema,
                    json& target) {
  // When translate gives no text, the key is left out entirely rather than set to an empty string.
  if (auto text = context.translate(locale, schema, "description", schema->description())) {
    target["description"] = markdown::markdownToHtml(*text);
  }
}

json propertyData(Context const& context, Locale const& locale, openapi::Schema const* owner,
                  std::string const& name, openapi::Schema const* schema) {
  json property = {{"name", name}, {"type", context.typeTexts().of(schema)}};
  // A property counts as required when its name is in the owning schema's required set. For
  // example, an owner requiring {"id"} marks "id" and leaves "name" unmarked.
  if (owner->required().count(name) != 0) property["required"] = true;
  setDescription(context, locale, schema, property);
  collectRequirements(schema, property);
  return property;
}

}  // namespace

Resource::Resource(Context* siteContext, openapi::Schema const* schema, std::string name,
                   code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), schema_(schema), name_(std::move(name)) {
  tmpl = context->compileTemplate(resources::resource);
}

Resource::~Resource() = default;

void Resource::collectData() {
  data["id"] = context->resourceNavigationId(schema_, name_);
  // The schema's title takes precedence; a schema without a title is shown under its component
  // name.
  data["name"] = schema_->title().value_or(name_);
  data["type"] = context->typeTexts().of(schema_);
  setDescription(*context, locale, schema_, data);
  collectRequirements(schema_, data);
  // Only schemas with the object type get a "properties" array, which stays empty when no property
  // resolves; other types leave the key out.
  if (schema_->hasType(openapi::SchemaType::Object)) {
    data["properties"] = json::array();
    for (auto const& [name, node] : schema_->properties()) {
      // A property whose node is null or does not resolve to a schema is skipped instead of being
      // listed.
      auto const* property = node ? node->resolveNodeAs<openapi::Schema>() : nullptr;
      if (property == nullptr) continue;
      data["properties"].push_back(propertyData(*context, locale, schema_, name, property));
    }
  }
  // The usage component of the same schema is named and imported here, so the resource's component
  // can embed its list of using operations.
  ComponentImport const usage = context->resourceUsageComponentImport(schema_, name_, locale);
  data["usageComponentName"] = usage.name;
  data["usageComponentImport"] = usage.path;
}

}  // namespace corvane::openapi_generator::doc_html
