#include "corvane/cli/config_file.h"

#include <fmt/core.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"

namespace corvane::cli {

namespace {

constexpr char const* kSupportedVersion = "1.0";
constexpr char const* kCustomFormatsPointer = "/openapi/custom_formats";

// The same opening as the configuration errors of `generate`, with what else is known.
std::string locatedMessage(std::string const& path, Pos const& pos, std::string const& pointer,
                           std::string const& message) {
  std::string text = "Error reading configuration file";
  if (!path.empty()) text += " " + path;
  if (pos.isSet()) text += fmt::format(" (line {})", pos.line);
  if (!pointer.empty()) text += " at " + pointer;
  return text + ": " + message;
}

}  // namespace

ConfigFileError::ConfigFileError(std::string const& message, Pos const& position)
    : std::runtime_error(message), pos(position) {}

ConfigFileError::ConfigFileError(std::string const& message)
    : ConfigFileError(message, Pos::invalid()) {}

ConfigFileError::~ConfigFileError() = default;

ConfigFile::ConfigFile() = default;

ConfigFile::~ConfigFile() = default;

void ConfigFile::load(std::string const& path) {
  doc = jv::readFile(path);
  path_ = path;
  checkVersion();
}

void ConfigFile::load(std::istream& input, FileFormat format) {
  doc = jv::readStream(input, format);
  path_.clear();
  checkVersion();
}

void ConfigFile::checkVersion() const {
  jv::JV const* root = doc ? doc->root() : nullptr;
  jv::JV const* version = doc ? doc->findNode("/version") : nullptr;
  if (version != nullptr && version->isString()) {
    if (version->stringValue() == kSupportedVersion) return;
    throw ConfigFileError(
        fmt::format("Unsupported configuration version: '{}'.", version->stringValue()),
        version->pos());
  }
  throw ConfigFileError("Missing configuration version.",
                        root != nullptr ? root->pos() : Pos::invalid());
}

jv::JV const* ConfigFile::commandConfig(std::string const& name) const {
  if (!doc) return nullptr;
  jv::JV const* section = doc->findNode(fmt::format("/commands/{}", name));
  if (section == nullptr || section->isObject()) return section;
  throw ConfigFileError(fmt::format("An object is expected for '{}'", name), section->pos());
}

jv::JV const* ConfigFile::formatRegistryConfig() const {
  if (!doc) return nullptr;
  jv::JV const* formats = doc->findNode(kCustomFormatsPointer);
  if (formats == nullptr || formats->isArray()) return formats;
  throw ConfigFileError(fmt::format("An array is expected for '{}'.", kCustomFormatsPointer),
                        formats->pos());
}

ConfigFileError ConfigFile::errorAt(std::string const& message, jv::JV const* value) const {
  // A value of another document (a built-in default) has no place in this file.
  std::string const pointer = value != nullptr ? value->pointer() : std::string();
  bool const ours = doc && value != nullptr && doc->findNode(jv::JVPointer(pointer)) == value;
  if (!ours) return ConfigFileError(locatedMessage(path_, Pos::invalid(), "", message));
  Pos const pos = nearestPosition(value);
  return ConfigFileError(locatedMessage(path_, pos, pointer, message), pos);
}

ConfigFileError ConfigFile::located(ConfigFileError const& error) const {
  return ConfigFileError(locatedMessage(path_, error.pos, "", error.what()), error.pos);
}

Pos ConfigFile::nearestPosition(jv::JV const* value) const {
  jv::JVPointer pointer(value->pointer());
  for (jv::JV const* node = value; node != nullptr; node = doc->findNode(pointer)) {
    if (node->pos().isSet()) return node->pos();
    if (pointer.empty()) break;
    pointer = pointer.parent();
  }
  return Pos::invalid();
}

}  // namespace corvane::cli
