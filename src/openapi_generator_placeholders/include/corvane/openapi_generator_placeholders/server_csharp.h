#pragma once

// The target that will generate a C# server: for now it only announces itself with "Running
// ServerCSharpPlugin" and runs the phases, which have no parts to visit. It reads no configuration
// and writes nothing.

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator::server_csharp {

class Plugin final : public openapi_generator::Plugin {
 public:
  explicit Plugin(Context& generatorContext);
  ~Plugin() override;

  void run(openapi::OpenAPI const* document) override;
};

}  // namespace corvane::openapi_generator::server_csharp
