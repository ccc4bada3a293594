/*
 * Lists, as links labelled for the locale, the operations that use one schema; the resource's
 * component embeds this list.
 */
#include "resource_usage.h"

#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "schema_usages.h"
#include "utils.h"

namespace corvane::openapi_generator::doc_html {

ResourceUsage::ResourceUsage(Context* siteContext, openapi::Schema const* schema, std::string name,
                             code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), schema_(schema), name_(std::move(name)) {
  tmpl = context->compileTemplate(resources::resource_usage);
}

ResourceUsage::~ResourceUsage() = default;

void ResourceUsage::collectData() {
  UsageSet const usages = context->schemaUsages().of(schema_);
  data["usages"] = nlohmann::json::array();
  for (openapi::OperationInfo const& info : usages) {
    // Listing stops at kMaxListedUsages links. noteMoreUsages receives the full count so that the
    // usages left out can be noted.
    if (data["usages"].size() == kMaxListedUsages) break;
    // The label is the operation's translated summary. An operation without one is labelled by its
    // method text, a space and its path, such as "/pets/{id}".
    auto label = context->translate(locale, info.operation, "summary", info.operation->summary());
    if (!label)
      label = fmt::format("{} {}", openapi::operationMethodToString(info.method), info.path);
    data["usages"].push_back(
        {{"href", context->operationNavigationUrl(info, locale)}, {"label", *label}});
  }
  noteMoreUsages(data, usages.size());
}

}  // namespace corvane::openapi_generator::doc_html
