#pragma once

// The target that will generate a Python client: for now it only announces itself with "Running
// ClientPythonPluin" (spelled so: scripts match the line) and runs the phases, which have no parts
// to visit. It reads no configuration and writes nothing.

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator::client_python {

class Plugin final : public openapi_generator::Plugin {
 public:
  explicit Plugin(Context& generatorContext);
  ~Plugin() override;

  void run(openapi::OpenAPI const* document) override;
};

}  // namespace corvane::openapi_generator::client_python
