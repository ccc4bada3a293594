/*
 * Makes every error from reading a configuration file, its custom formats or a command's section
 * escape as a ConfigFileError located in that file. readAsConfigFile runs one step and converts
 * the two error kinds that reading raises. applyCommandConfig also converts whatever the command's
 * apply callback throws.
 */
#include "load_config.h"

#include <exception>

#include "corvane/cli/config_file.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/schema_format.h"

namespace corvane::cli {

namespace {

template <typename Read>
void readAsConfigFile(ConfigFile const& configFile, Read const& read) {
  try {
    read();
  } catch (ConfigFileError const& error) {
    // The error already has a position; only the file name is added.
    throw configFile.located(error);
  } catch (jv::JVError const& error) {
    throw configFile.errorAt(error.what(), error.node);
  }
}

}  // namespace

void loadConfig(ConfigFile& configFile, std::string const& path) {
  readAsConfigFile(configFile, [&] { configFile.load(path); });
}

void loadConfig(ConfigFile& configFile, openapi::SchemaFormatRegistry& formats,
                std::string const& path) {
  readAsConfigFile(configFile, [&] {
    configFile.load(path);
    formats.fromJV(configFile.formatRegistryConfig());
  });
}

void applyCommandConfig(ConfigFile const& configFile, std::string const& name,
                        std::function<void(jv::JV const*)> const& apply) {
  jv::JV const* section = nullptr;
  readAsConfigFile(configFile, [&] { section = configFile.commandConfig(name); });
  try {
    apply(section);
  } catch (jv::JVError const& error) {
    // A value error that carries no node is placed at the whole section instead.
    throw configFile.errorAt(error.what(), error.node != nullptr ? error.node : section);
  } catch (std::exception const& error) {
    throw configFile.errorAt(error.what(), section);
  }
}

}  // namespace corvane::cli
