#pragma once

// "tsconfig.json": compiles "src" into "dist" as CommonJS.

#include "part.h"

namespace corvane::openapi_generator::server_express {

class TypeScriptConfig final : public Part {
 public:
  TypeScriptConfig(Context* context, code_morph::typescript::SourceFile* file);
  ~TypeScriptConfig() override;
};

}  // namespace corvane::openapi_generator::server_express
