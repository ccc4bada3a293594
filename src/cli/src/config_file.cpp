/*
 * Loads a versioned configuration document from a file or a stream and hands out its per-command
 * sections and its custom format list, checking each one's shape only when it is asked for. Each
 * load replaces the held document and path, then requires "version" to be the string "1.0"; when
 * that check fails, the newly read document stays loaded. ConfigFileError carries a position, and
 * errorAt and located turn an error into text that names the stored path and the place in the
 * document.
 */
#include "corvane/cli/config_file.h"

#include <fmt/core.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/value_place.h"

namespace corvane::cli {

namespace {

constexpr char const* kSupportedVersion = "1.0";
constexpr char const* kCustomFormatsPointer = "/openapi/custom_formats";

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

// A stream has no path, so the previous file's path is cleared and later errors cannot name it.
void ConfigFile::load(std::istream& input, FileFormat format) {
  doc = jv::readStream(input, format);
  path_.clear();
  checkVersion();
}

// Any document without a string "version" is reported as missing, at the root's position when
// there is a root: a numeric version, a root that is not an object, or no document at all.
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

// Null when nothing is loaded or the command has no section, so the command keeps its defaults; a
// present section that is not an object is an error at its own position.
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
  jv::ValuePlace const place = jv::placeIn(doc.get(), value);
  return ConfigFileError(jv::configurationErrorText(path_, place, message), place.pos);
}

// Rewraps an error that has a position but no file name, adding the stored path; the place is
// built from the error's position alone, so no value is named.
ConfigFileError ConfigFile::located(ConfigFileError const& error) const {
  return ConfigFileError(jv::configurationErrorText(path_, {error.pos, ""}, error.what()),
                         error.pos);
}

}  // namespace corvane::cli
