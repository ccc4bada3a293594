/*
 * Drives a plugin through four phases in a fixed order: configuring itself, configuring its parts,
 * collecting data and generating code. Each phase is timed in a telemetry span named after it. By
 * default the last two forward to every part in list order, so every part has collected its data
 * before any part generates code. setOption recognises three names and silently ignores any other.
 */
#include "corvane/openapi_generator/plugin.h"

#include "corvane/telemetry/telemetry.h"

namespace corvane::openapi_generator {

namespace {

// The span ends with its last handle, when the phase returns or throws.
template <typename Phase>
void runPhase(char const* name, Phase const& phase) {
  auto const span = telemetry::startSpan(name);
  phase();
}

}  // namespace

Plugin::Plugin(Context& generatorContext) : context(generatorContext) {}

// Parts are reset one by one before the list is cleared.
Plugin::~Plugin() { destroyParts(); }

void Plugin::destroyParts() {
  for (auto& part : parts) part.reset();
  parts.clear();
}

void Plugin::setOption(std::string const& name, std::string const& value) {
  // Any other name leaves every field unchanged.
  if (name == "outputPath") {
    outputPath = value;
  } else if (name == "packageName") {
    packageName = value;
  } else if (name == "packageVersion") {
    packageVersion = value;
  }
}

void Plugin::setConfig(jv::JV const* /*config*/) {}

void Plugin::setDefaultConfig() {}

// The document is stored first, so every phase can read it through the openapi field.
void Plugin::run(openapi::OpenAPI const* document) {
  openapi = document;
  runPhase("configureSelf", [this] { configureSelf(); });
  runPhase("configureParts", [this] { configureParts(); });
  runPhase("collectData", [this] { collectData(); });
  runPhase("generateCode", [this] { generateCode(); });
}

void Plugin::configureSelf() {}

void Plugin::configureParts() {}

void Plugin::collectData() {
  for (auto const& part : parts) part->collectData();
}

void Plugin::generateCode() {
  for (auto const& part : parts) part->generateCode();
}

void Plugin::setOutputPath(std::string const& value) { setOption("outputPath", value); }

void Plugin::setPackageName(std::string const& value) { setOption("packageName", value); }

void Plugin::setPackageVersion(std::string const& value) { setOption("packageVersion", value); }

}  // namespace corvane::openapi_generator
