/*
 * Fills the utils module with the embedded text in generateCode, replacing whatever the file held;
 * it declares no collectData of its own.
 */
#include "utils_file.h"

#include "corvane/code_morph_typescript/source_file.h"
#include "resources/utils_ts.h"

namespace corvane::openapi_generator::client_fetch {

UtilsFile::UtilsFile(code_morph::typescript::SourceFile* file) : file_(file) {}

UtilsFile::~UtilsFile() = default;

void UtilsFile::generateCode() { file_->setText(resources::kUtilsTs); }

}  // namespace corvane::openapi_generator::client_fetch
