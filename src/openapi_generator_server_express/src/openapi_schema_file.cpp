/*
 * Copies the input OpenAPI document into the generated project byte for byte. The bytes are read
 * only when code is generated, and they become the source file's text without going through any
 * template.
 */
#include "openapi_schema_file.h"

#include <utility>

#include "corvane/code_morph_typescript/project.h"
#include "corvane/code_morph_typescript/source_file.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::openapi_generator::server_express {

OpenAPISchemaFile::OpenAPISchemaFile(Context* context, code_morph::typescript::SourceFile* file,
                                     std::string inputPath)
    : Part(context, file), inputPath_(std::move(inputPath)) {}

OpenAPISchemaFile::~OpenAPISchemaFile() = default;

void OpenAPISchemaFile::generateCode() {
  // Through the project's file system, the one the generated files are written with.
  auto const* project = static_cast<code_morph::base::Project const*>(file_->parent());
  // The file's parent is the TypeScript project, cast to the base project to reach its file
  // system; a failed read throws out of generateCode.
  file_->setText(project->fs()->read(inputPath_));
}

}  // namespace corvane::openapi_generator::server_express
