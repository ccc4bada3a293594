/*
 * Reads one OpenAPI document with the given custom formats and rethrows any runtime_error from the
 * checked read with the path in front, so the message names the file that failed.
 */
#include "read_document.h"

#include <stdexcept>

#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"

namespace corvane::cli {

std::unique_ptr<openapi::OpenAPIReadResult> readDocument(
    std::string const& path, openapi::SchemaFormatRegistry const& formats) {
  try {
    return openapi::checkedReadFromFile(path, &formats);
  } catch (std::runtime_error const& error) {
    throw std::runtime_error("Invalid OpenAPI document " + path + ":\n" + error.what());
  }
}

}  // namespace corvane::cli
