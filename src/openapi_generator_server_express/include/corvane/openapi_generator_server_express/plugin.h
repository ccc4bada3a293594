#pragma once

// The "server express" target: an Express server in TypeScript. Every tag that is the first
// declared tag of an operation becomes a module under "src/modules" whose router answers each of
// its operations with a fixed JSON reply; "src/modules/index.ts" mounts them all. Around them come
// "src/app.ts", "src/server.ts", "package.json", "tsconfig.json" and, on request, a copy of the
// input document, as the "/commands/generate/server_express" section of the configuration says.
// Nothing is written until every part has generated its code, so a failing run writes no file.

#include <memory>
#include <vector>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi {
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_express {

struct PluginImpl;

class Plugin final : public openapi_generator::Plugin {
 public:
  // The project writes through the context's file system as it is now.
  explicit Plugin(openapi_generator::Context& generatorContext);
  ~Plugin() override;

  // Reads "/commands/generate/server_express" when the configuration has it.
  void setConfig(jv::JV const* config) override;
  void setDefaultConfig() override;
  void configureSelf() override;
  // Every tag gets a module of a usable, unique name (uniqueModuleNames); operations without a
  // declared tag get no route, and a warning names each of them.
  void configureParts() override;
  void generateCode() override;

 private:
  void warnAboutUngrouped(std::vector<openapi::OperationInfo> const& ungrouped) const;
  void addSchemaFilePart();

  std::unique_ptr<PluginImpl> impl_;
};

}  // namespace corvane::openapi_generator::server_express
