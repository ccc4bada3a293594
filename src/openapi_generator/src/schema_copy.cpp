#include "corvane/openapi_generator/schema_copy.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator {

namespace {

// The copy is written with the generated files: a path that could leave the output folder
// (absolute, or with a ".." step) would write elsewhere on the disk, and one without a file name
// cannot be written at all.
bool staysInsideOutput(std::string_view text) {
  std::filesystem::path const path(text);
  if (text.empty() || path.has_root_path()) return false;
  if (std::any_of(path.begin(), path.end(), [](auto const& step) { return step == ".."; })) {
    return false;
  }
  std::filesystem::path const normal = path.lexically_normal();
  return normal.has_filename() && normal.filename() != ".";
}

}  // namespace

std::optional<SchemaCopy> readSchemaCopy(jv::JV const* section) {
  jv::JV const* value = section->property("openapi_schema");
  if (value == nullptr) return std::nullopt;
  if (value->isBoolean()) return value->booleanValue();
  if (!value->isString()) throw ConfigError("openapi_schema must be a boolean or a string", value);
  if (!staysInsideOutput(value->stringValue())) {
    throw ConfigError("openapi_schema must be a relative path inside the output folder", value);
  }
  return std::string(value->stringValue());
}

std::optional<std::string> schemaCopyPath(SchemaCopy const& copy, std::string const& inputPath) {
  if (auto const* wanted = std::get_if<bool>(&copy)) {
    if (!*wanted) return std::nullopt;
    return std::filesystem::path(inputPath).filename().string();
  }
  // Normalised, so "./package.json" names package.json rather than a second file on its path.
  return std::filesystem::path(std::get<std::string>(copy)).lexically_normal().generic_string();
}

void checkSchemaCopyClash(code_morph::base::Project const& project, std::string const& copyPath) {
  std::string const copy = project.fullPath(copyPath);
  // Compared ignoring letter case, as the default disks of two common desktop systems compare
  // names: there "Package.json" would replace the generated package.json.
  std::string const copyKey = asciiToLower(copy);
  for (auto const& [path, file] : project.sourceFiles()) {
    std::string const pathKey = asciiToLower(path);
    if (pathKey == copyKey || startsWith(pathKey, copyKey + "/") ||
        startsWith(copyKey, pathKey + "/")) {
      throw std::runtime_error(
          fmt::format("The schema copy {} clashes with the generated file {}", copy, path));
    }
  }
}

}  // namespace corvane::openapi_generator
