#pragma once

// The "server nestjs" target: the file layout of a NestJS server, "src/MODULE/MODULE.module.ts"
// and "src/MODULE/MODULE.controller.ts" for every module the operations fall into, all of them
// empty. A module is the operation's first declared tag, else its operationId, else "default", in
// snake case; names that meet after the conversion share one module. It reads no configuration
// and prints nothing.

#include <memory>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator::server_nestjs {

struct PluginImpl;

class Plugin final : public openapi_generator::Plugin {
 public:
  // The project writes through the context's file system as it is now.
  explicit Plugin(openapi_generator::Context& generatorContext);
  ~Plugin() override;

  // A configuration file has no effect on this target.
  void setConfig(jv::JV const* config) override;
  void setDefaultConfig() override;
  void configureParts() override;
  void generateCode() override;

 private:
  std::unique_ptr<PluginImpl> impl_;
};

}  // namespace corvane::openapi_generator::server_nestjs
