#pragma once

// "src/app.ts": the Express application with the JSON body parser, every generated module mounted,
// and "Hello World" for whatever no route answers.

#include "part.h"

namespace corvane::openapi_generator::server_express {

class AppObject final : public Part {
 public:
  AppObject(Context* context, code_morph::typescript::SourceFile* file);
  ~AppObject() override;
};

}  // namespace corvane::openapi_generator::server_express
