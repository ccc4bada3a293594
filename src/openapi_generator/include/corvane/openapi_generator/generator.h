#pragma once

// One run of the generate command: a context shared with the plugins, and the plugins in the order
// they were added. Use it once: set the input path (and optionally the configuration path and the
// translation files, which are read at once), add the plugins built on context() and give them
// their options, then run().

#include <memory>
#include <string>
#include <vector>

#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator {

class Generator {
 public:
  Generator();
  // Destroys the plugins, first to last (each its parts, then its own state, then its base: see
  // Plugin), then the context they were all bound to.
  ~Generator();
  Generator(Generator const&) = delete;
  Generator& operator=(Generator const&) = delete;

  Context& context() { return context_; }

  void setInputPath(std::string const& path);
  void setConfigFilePath(std::string const& path);
  void addTranslationFile(std::string const& locale, std::string const& path);
  // Keeps the plugin and returns it, so the caller can hand it its options.
  Plugin* addPlugin(std::unique_ptr<Plugin> plugin);

  // Configures every plugin (from the configuration file, or with its defaults), reads the
  // document with the configuration's custom formats and runs every plugin on it. A refused
  // custom format becomes std::runtime_error "Error reading configuration file PATH (line N) at
  // POINTER: MESSAGE", as in every command; the plugins' configuration errors become
  // "Error reading configuration file (line N): MESSAGE" when the offending value's position is
  // known, else "Error reading configuration file: MESSAGE";
  // a configuration file without any value fails with "Missing configuration version.", as it
  // does for the other commands; errors reading the files themselves and the plugins' own errors
  // pass through unchanged.
  void run();

 private:
  void configure();
  void configureFrom(std::string const& configPath);

  Context context_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
};

}  // namespace corvane::openapi_generator
