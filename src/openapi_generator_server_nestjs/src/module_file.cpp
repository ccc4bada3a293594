/*
 * Implements the NestJS module-file part: both generation steps do nothing, so its TypeScript file
 * stays empty.
 */
#include "module_file.h"

namespace corvane::openapi_generator::server_nestjs {

ModuleFile::ModuleFile(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {}

ModuleFile::~ModuleFile() = default;

void ModuleFile::collectData() {}

void ModuleFile::generateCode() {}

}  // namespace corvane::openapi_generator::server_nestjs
