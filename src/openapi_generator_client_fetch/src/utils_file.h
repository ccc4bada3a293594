#pragma once

// "src/utils.ts": the fixed run-time module of the client (settings, error type, request
// helpers), set as the file's whole text.

#include "corvane/openapi_generator/part.h"

namespace corvane::code_morph::typescript {
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi_generator::client_fetch {

class UtilsFile final : public Part {
 public:
  // `file` is borrowed from the plugin's project.
  explicit UtilsFile(code_morph::typescript::SourceFile* file);
  ~UtilsFile() override;

  void generateCode() override;

 private:
  code_morph::typescript::SourceFile* file_;
};

}  // namespace corvane::openapi_generator::client_fetch
