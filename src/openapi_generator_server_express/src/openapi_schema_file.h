#pragma once

// The copy of the input document: its exact bytes, read back when the code is generated, in the
// input's own format whatever name the copy has.

#include <string>

#include "part.h"

namespace corvane::openapi_generator::server_express {

class OpenAPISchemaFile final : public Part {
 public:
  OpenAPISchemaFile(Context* context, code_morph::typescript::SourceFile* file,
                    std::string inputPath);
  ~OpenAPISchemaFile() override;

  // Errors of the file system reading the input pass through.
  void generateCode() override;

 private:
  std::string inputPath_;
};

}  // namespace corvane::openapi_generator::server_express
