#pragma once

// One generate target. The generator hands it its options (setOption), then its configuration
// (setConfig with the whole configuration document's root, or setDefaultConfig when none was
// given), then runs it on the document: configureSelf, configureParts, collectData and
// generateCode, each in a trace span of its name. A phase that throws ends the run. By convention a
// plugin prepares its own state in configureSelf and creates its parts in configureParts; the base
// collectData and generateCode visit the parts in the order they were added.
//
// Teardown, the same for every plugin: the parts go first, in the order they were added; then
// the plugin's own state (its project before the target context the project's files and the
// parts were made for); then this base. Parts borrow from that state, so a plugin that holds any
// calls destroyParts() first in its destructor.

#include <memory>
#include <string>
#include <vector>

#include "corvane/openapi_generator/part.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class OpenAPI;
}  // namespace corvane::openapi

namespace corvane::openapi_generator {

class Context;

class Plugin {
 public:
  // Binds the plugin to the generator's context, which outlives it.
  explicit Plugin(Context& generatorContext);
  virtual ~Plugin();
  Plugin(Plugin const&) = delete;
  Plugin& operator=(Plugin const&) = delete;

  // The base knows "outputPath", "packageName" and "packageVersion" and ignores any other name;
  // plugins with options of their own handle them and pass the rest on.
  virtual void setOption(std::string const& name, std::string const& value);
  // `config` is the root of the whole configuration document; plugins copy what they keep.
  virtual void setConfig(jv::JV const* config);
  virtual void setDefaultConfig();
  virtual void run(openapi::OpenAPI const* document);
  virtual void configureSelf();
  virtual void configureParts();
  virtual void collectData();
  virtual void generateCode();

  // Through setOption, so an override sees these names too.
  void setOutputPath(std::string const& value);
  void setPackageName(std::string const& value);
  void setPackageVersion(std::string const& value);

 protected:
  // Destroys the parts in the order they were added and empties the list.
  void destroyParts();

  Context& context;
  std::string outputPath;
  std::string packageName;
  std::string packageVersion;
  std::vector<std::unique_ptr<Part>> parts;
  // Borrowed from the generator's read result while run is executing.
  openapi::OpenAPI const* openapi = nullptr;
};

}  // namespace corvane::openapi_generator
