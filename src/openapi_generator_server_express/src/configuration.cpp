#include "configuration.h"

#include <optional>
#include <string>
#include <string_view>

#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator::server_express {

namespace {

std::optional<bool> optionalBoolean(jv::JV const* section, char const* key) {
  if (jv::JV const* value = section->optionalBooleanProperty(key)) return value->booleanValue();
  return std::nullopt;
}

// The copy is written with the generated files: a path that leaves the output folder would write
// elsewhere on the disk, one without a file name cannot be written at all, and one spelled with
// "." or empty parts could name a generated file under another spelling and silently replace it.
bool isPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (true) {
    std::size_t const end = path.find('/', start);
    std::string_view const component = path.substr(start, end - start);
    if (component.empty() || component == "." || component == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

Configuration::SchemaCopy readSchemaCopy(jv::JV const* value) {
  if (value->isBoolean()) return value->booleanValue();
  if (!value->isString()) throw ConfigError("openapi_schema must be a boolean or a string", value);
  if (!isPlainRelativePath(value->stringValue())) {
    throw ConfigError(
        "openapi_schema must be a relative path inside the output folder, without '.', '..' or "
        "empty parts",
        value);
  }
  return std::string(value->stringValue());
}

}  // namespace

void Configuration::fromJV(jv::JV const* section) {
  if (auto const generate = optionalBoolean(section, "package_files")) generatePackage_ = *generate;
  if (auto const generate = optionalBoolean(section, "app_object")) generateAppObject_ = *generate;
  if (auto const generate = optionalBoolean(section, "server_object")) {
    generateServerObject_ = *generate;
  }
  if (jv::JV const* value = section->property("openapi_schema")) {
    copyOpenAPISchema_ = readSchemaCopy(value);
  }
}

}  // namespace corvane::openapi_generator::server_express
