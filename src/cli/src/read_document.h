#pragma once

// How the commands that read OpenAPI documents (lint, diff) read one.

#include <memory>
#include <string>

namespace corvane::openapi {
class OpenAPIReadResult;
class SchemaFormatRegistry;
}  // namespace corvane::openapi

namespace corvane::cli {

// Reads the document and refuses it when the reader found issues. The reader lists every problem
// over several lines; the error names the file first, so that it reads as one failure of the
// command even when several files are given: "Invalid OpenAPI document <path>:\n<problems>".
std::unique_ptr<openapi::OpenAPIReadResult> readDocument(
    std::string const& path, openapi::SchemaFormatRegistry const& formats);

}  // namespace corvane::cli
