/*
 * Writes the package entry module: star re-exports of "./types" and "./actions", then four named
 * exports from "./utils". collectData has nothing to gather.
 */
#include "index_file.h"

#include "corvane/code_morph_typescript/source_file.h"

namespace corvane::openapi_generator::client_fetch {

IndexFile::IndexFile(code_morph::typescript::SourceFile* file) : file_(file) {}

IndexFile::~IndexFile() = default;

void IndexFile::collectData() {}

void IndexFile::generateCode() {
  file_->addStarExport("./types");
  file_->addStarExport("./actions");
  for (char const* name : {"init", "setAuthCookie", "APIClientErrorKind", "APIClientError"}) {
    file_->addExport("./utils", name);
  }
}

}  // namespace corvane::openapi_generator::client_fetch
