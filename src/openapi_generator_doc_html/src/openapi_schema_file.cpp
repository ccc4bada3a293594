/*
 * Copies the input document into the site byte for byte, with no template. generateCode reads the
 * file at the input path and makes it the output file's whole text.
 */
#include "openapi_schema_file.h"

#include <utility>

#include "corvane/code_morph_astro/source_file.h"
#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::openapi_generator::doc_html {

OpenAPISchemaFile::OpenAPISchemaFile(Context* siteContext,
                                     code_morph::astro::SourceFile* sourceFile,
                                     std::string inputPath)
    : Part(siteContext, sourceFile, std::nullopt), sourcePath_(std::move(inputPath)) {}

OpenAPISchemaFile::~OpenAPISchemaFile() = default;

void OpenAPISchemaFile::generateCode() {
  // The output file's parent is read as the project, so the input path is resolved by that
  // project's file system.
  auto const* project = dynamic_cast<code_morph::base::Project const*>(file->parent());
  file->setText(project->fs()->read(sourcePath_));
}

}  // namespace corvane::openapi_generator::doc_html
