#pragma once

// "src/index.ts": re-exports the types and actions modules whole and the public names of the
// utility module.

#include "corvane/openapi_generator/part.h"

namespace corvane::code_morph::typescript {
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi_generator::client_fetch {

class IndexFile final : public Part {
 public:
  // `file` is borrowed from the plugin's project.
  explicit IndexFile(code_morph::typescript::SourceFile* file);
  ~IndexFile() override;

  void collectData() override;
  void generateCode() override;

 private:
  code_morph::typescript::SourceFile* file_;
};

}  // namespace corvane::openapi_generator::client_fetch
