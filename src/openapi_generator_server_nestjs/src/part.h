#pragma once

// One file of the NestJS layout. Its file stays empty: the parts only mark where the code goes.

#include "corvane/openapi_generator/part.h"

namespace corvane::code_morph::typescript {
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi_generator::server_nestjs {

class Context;

class Part : public openapi_generator::Part {
 public:
  // Both are borrowed: the context from the plugin, the file from the TypeScript project.
  Part(Context* context, code_morph::typescript::SourceFile* file);
  ~Part() override;

 protected:
  Context* context_;
  code_morph::typescript::SourceFile* file_;
};

}  // namespace corvane::openapi_generator::server_nestjs
