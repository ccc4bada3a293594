#pragma once

// "src/modules/MODULE/index.ts": re-exports the module router's includeMe.

#include "part.h"

namespace corvane::openapi_generator::server_express {

class ModuleIndex final : public Part {
 public:
  ModuleIndex(Context* context, code_morph::typescript::SourceFile* file);
  ~ModuleIndex() override;
};

}  // namespace corvane::openapi_generator::server_express
