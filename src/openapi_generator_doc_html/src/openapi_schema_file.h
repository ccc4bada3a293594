#pragma once

// The copy of the input document in the site: its bytes unchanged, so it keeps its format whatever
// its new name says. No template.

#include <string>

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class OpenAPISchemaFile final : public Part {
 public:
  OpenAPISchemaFile(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                    std::string inputPath);
  ~OpenAPISchemaFile() override;
  // Reads the input through the project's file system, whose errors pass through.
  void generateCode() override;

 private:
  std::string sourcePath_;
};

}  // namespace corvane::openapi_generator::doc_html
