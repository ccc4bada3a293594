#pragma once

// Writing an OpenAPI model back to JSON or YAML. Each write builds a fresh value document from the
// model (never copying the source document) and records, for every object it writes, the key order
// that the object had in the source; keys the source lacked follow in byte order. A model built in
// memory comes out with every object in byte order.
//
// The model's own version is respected where the versions differ: a 3.0 document gets "nullable"
// and "example" back as 3.0 writes them, never a type array or "const".

#include <filesystem>
#include <iosfwd>
#include <string>

#include "corvane/jv/file_format.h"

namespace corvane::openapi {

class OpenAPI;
class OpenAPIReadResult;

struct StreamWriteOptions {
  FileFormat format = FileFormat::JSON;
  // A schema whose "enum" holds exactly one value is written as "const" (3.1 documents only).
  bool singleEnumAsConst = false;
  // A schema that accepts every value is written as true, one that accepts none as false (3.1
  // documents only).
  bool booleanSchemas = false;
};

// The same flags for files, whose format always follows the extension of the path.
struct FileWriteOptions {
  bool singleEnumAsConst = false;
  bool booleanSchemas = false;
};

// Writing a read result uses the source key order; writing a bare model, byte order. Files are
// replaced atomically: a failed write leaves the original file as it was. A path whose extension
// names no format throws std::runtime_error "Unsupported file format: " followed by the path.
void writeToStream(OpenAPIReadResult const* result, std::ostream& output,
                   StreamWriteOptions options);
void writeToStream(OpenAPIReadResult const* result, std::ostream& output, FileFormat format);
void writeToStream(OpenAPI const& model, std::ostream& output, StreamWriteOptions options);
void writeToStream(OpenAPI const& model, std::ostream& output, FileFormat format);
// Replace the string's content once the whole text is written.
void writeToString(OpenAPIReadResult const* result, std::string& output, FileFormat format);
void writeToString(OpenAPI const& model, std::string& output, FileFormat format);
void writeToFile(OpenAPIReadResult const* result, std::filesystem::path const& path,
                 FileWriteOptions const& options);
void writeToFile(OpenAPIReadResult const* result, std::filesystem::path const& path);
void writeToFile(OpenAPI const& model, std::filesystem::path const& path,
                 FileWriteOptions const& options);
void writeToFile(OpenAPI const& model, std::filesystem::path const& path);

}  // namespace corvane::openapi
