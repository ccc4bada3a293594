#pragma once

// The copy of the input document that a target writes among its files when its section says
// "openapi_schema": false (no copy), true (a copy under the input's file name) or a path relative
// to the output folder. Every target that copies follows the same rule and words its refusals the
// same way.

#include <optional>
#include <string>
#include <variant>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::code_morph::base {
class Project;
}  // namespace corvane::code_morph::base

namespace corvane::openapi_generator {

using SchemaCopy = std::variant<bool, std::string>;

// The "openapi_schema" member of a target's section; nothing when absent. Throws ConfigError at the
// value: "openapi_schema must be a boolean or a string" for another kind, and "openapi_schema must
// be a relative path inside the output folder" for a path that is empty, absolute, takes a ".."
// step or names no file once normalised ("docs/", "."). "./api.yaml" is api.yaml.
std::optional<SchemaCopy> readSchemaCopy(jv::JV const* section);

// Where the copy goes, relative to the output folder and normalised; nothing for false.
std::optional<std::string> schemaCopyPath(SchemaCopy const& copy, std::string const& inputPath);

// Refuses a copy that would be, hold or lie inside a file the project already plans, with
// std::runtime_error "The schema copy {} clashes with the generated file {}" (both full paths).
// Called once every other file is planned, so a refused run has written nothing.
void checkSchemaCopyClash(code_morph::base::Project const& project, std::string const& copyPath);

}  // namespace corvane::openapi_generator
