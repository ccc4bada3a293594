#pragma once

// "package.json": the npm package with the configured name and version, its scripts and the
// Express, dotenv and TypeScript dependencies.

#include "part.h"

namespace corvane::openapi_generator::server_express {

class PackageJson final : public Part {
 public:
  PackageJson(Context* context, code_morph::typescript::SourceFile* file);
  ~PackageJson() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::server_express
