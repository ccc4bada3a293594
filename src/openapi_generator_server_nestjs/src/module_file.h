/*
 * Declares the part behind a module's module file, which overrides both generation steps and holds
 * only what the base part borrows.
 */
#pragma once

// "src/MODULE/MODULE.module.ts", written empty.

#include "part.h"

namespace corvane::openapi_generator::server_nestjs {

class ModuleFile final : public Part {
 public:
  ModuleFile(Context* context, code_morph::typescript::SourceFile* file);
  ~ModuleFile() override;

  void collectData() override;
  void generateCode() override;
};

}  // namespace corvane::openapi_generator::server_nestjs
