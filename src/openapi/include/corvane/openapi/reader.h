#pragma once

// The ways to read an OpenAPI document into the model. The checked forms throw one
// std::runtime_error listing every issue with its line and column; the others hand the issues over
// in the result. Forms that take a format registry (the built-in formats plus a configuration's
// custom ones) throw std::invalid_argument when it is null, before reading anything.

#include <filesystem>
#include <memory>
#include <string>

#include "corvane/jv/file_format.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi {

class SchemaFormatRegistry;

std::unique_ptr<OpenAPIReadResult> checkedReadFromFile(std::filesystem::path const& path,
                                                       SchemaFormatRegistry const* formats);
std::unique_ptr<OpenAPIReadResult> checkedReadFromFile(std::filesystem::path const& path);
std::unique_ptr<OpenAPIReadResult> uncheckedReadFromFile(std::filesystem::path const& path);
std::unique_ptr<OpenAPIReadResult> readFromString(std::string const& text, FileFormat format,
                                                  SchemaFormatRegistry const* formats);
std::unique_ptr<OpenAPIReadResult> readFromString(std::string const& text, FileFormat format);
std::unique_ptr<OpenAPIReadResult> checkedReadFromString(std::string const& text,
                                                         FileFormat format);

// The text that checkIssues throws: one "MESSAGE at (LINE, COLUMN)" line per issue of the
// result, then the custom-format advice when a format was unknown; empty for no issue. An issue
// whose value has no position (YAML positions mappings only) is placed at its node's object when
// that has one, else at the nearest collection holding the value, else printed as the message
// alone.
std::string issueReport(OpenAPIReadResult const& result);
// One issue's line of that report, without the line break.
std::string issueLine(OpenAPIReadResult const& result, Issue const& issue);

}  // namespace corvane::openapi
