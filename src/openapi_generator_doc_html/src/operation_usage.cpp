/*
 * Lists, as links, the named component schemas one operation uses. collectOperationResourceUsage
 * gathers them into a ResourceSet, at most kMaxListedUsages become links, and noteMoreUsages gets
 * the full count.
 */
#include "operation_usage.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "utils.h"

namespace corvane::openapi_generator::doc_html {

OperationUsage::OperationUsage(Context* siteContext, openapi::OperationInfo info,
                               code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), info_(std::move(info)) {
  tmpl = context->compileTemplate(resources::operation_usage);
}

void OperationUsage::collectData() {
  ResourceSet resources;
  collectOperationResourceUsage(info_, context->componentSchemaNames(), resources);
  nlohmann::json usages = nlohmann::json::array();
  for (auto const& [name, schema] : resources) {
    // Stops at the cap. If the cap were 10 and the operation used 14 resources, 10 links would be
    // listed and noteMoreUsages would get 14.
    if (usages.size() == kMaxListedUsages) break;
    usages.push_back(nlohmann::json{{"href", context->resourceNavigationUrl(schema, name, locale)},
                                    {"label", schema->title() ? *schema->title() : name}});
  }
  data["usages"] = std::move(usages);
  noteMoreUsages(data, resources.size());
}

}  // namespace corvane::openapi_generator::doc_html
