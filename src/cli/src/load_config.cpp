#include "load_config.h"

#include "corvane/cli/config_file.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/schema_format.h"

namespace corvane::cli {

namespace {

template <typename Read>
void readAsConfigFile(Read const& read) {
  try {
    read();
  } catch (jv::JVError const& error) {
    throw ConfigFileError(error.what(), error.node != nullptr ? error.node->pos() : Pos::invalid());
  }
}

}  // namespace

void loadConfig(ConfigFile& configFile, std::string const& path) {
  readAsConfigFile([&] { configFile.load(path); });
}

void loadConfig(ConfigFile& configFile, openapi::SchemaFormatRegistry& formats,
                std::string const& path) {
  readAsConfigFile([&] {
    configFile.load(path);
    formats.fromJV(configFile.formatRegistryConfig());
  });
}

}  // namespace corvane::cli
