#include "corvane/openapi_generator_doc_html/part.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "valid_text.h"

namespace corvane::openapi_generator::doc_html {

Part::Part(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
           std::optional<std::string> partLocale)
    : context(siteContext), file(sourceFile), locale(std::move(partLocale)) {}

Part::~Part() = default;

void Part::generateCode() {
  // Taken now rather than when the part was made, so every part sees the final configuration.
  data["template"] = context->templateData();
  replaceLoneSurrogatesIn(data);
  context->renderTemplate(tmpl, data, file);
  // The rendered text is what the site keeps until it is saved; the data would only add to it.
  data = nlohmann::json::object();
  for (ListPart& part : listParts) {
    part.data["template"] = context->templateData();
    replaceLoneSurrogatesIn(part.data);
    context->renderTemplate(context->compileTemplate(resources::list_part), part.data, part.file);
  }
  listParts.clear();
}

}  // namespace corvane::openapi_generator::doc_html
