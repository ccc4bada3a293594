#pragma once

// The target that will generate a C++ client: for now it only announces itself with "Running
// ClientCPPPlugin" and runs the phases, which have no parts to visit. It reads no configuration and
// writes nothing.

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator::client_cpp {

class Plugin final : public openapi_generator::Plugin {
 public:
  explicit Plugin(Context& generatorContext);
  ~Plugin() override;

  void run(openapi::OpenAPI const* document) override;
};

}  // namespace corvane::openapi_generator::client_cpp
