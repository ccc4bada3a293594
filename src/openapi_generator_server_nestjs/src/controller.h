/*
 * Declares the part behind a module's controller file, which overrides both generation steps and
 * holds only what the base part borrows.
 */
#pragma once

// "src/MODULE/MODULE.controller.ts", written empty.

#include "part.h"

namespace corvane::openapi_generator::server_nestjs {

class Controller final : public Part {
 public:
  Controller(Context* context, code_morph::typescript::SourceFile* file);
  ~Controller() override;

  void collectData() override;
  void generateCode() override;
};

}  // namespace corvane::openapi_generator::server_nestjs
