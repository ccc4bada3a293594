/*
 * Base of the Spring class parts: collectData stores the source file's imports in data_, and
 * generateCode renders the derived part's template with data_ into that file through the context.
 */
#include "part.h"

#include "context.h"
#include "corvane/code_morph_java/source_file.h"

namespace corvane::openapi_generator::server_spring {

Part::Part(Context* context, code_morph::java::SourceFile* file) : context_(context), file_(file) {}

Part::~Part() = default;

void Part::collectData() {
  nlohmann::json imports = nlohmann::json::array();
  for (auto const& import : file_->imports()) imports.push_back(import);
  data_["imports"] = std::move(imports);
}

void Part::generateCode() { context_->renderTemplate(template_, data_, file_); }

}  // namespace corvane::openapi_generator::server_spring
