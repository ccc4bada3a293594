#pragma once

// The read and write entry points: files, streams and strings to value documents and back, in JSON
// or YAML, with a chosen indentation and property order.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "corvane/jv/file_format.h"
#include "corvane/jv/iter.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

using DocumentLoader = std::function<std::unique_ptr<JVDoc>(std::string const&)>;

struct StreamReadOptions {
  FileFormat format = FileFormat::JSON;
  DocumentLoader loader;  // empty: "$ref" objects are left alone
};

struct FileReadOptions {
  std::optional<FileFormat> format;  // empty: from the file name
  std::function<void()> onRead;      // reserved; the file entry points do not call it
};

struct StreamWriteOptions {
  FileFormat format = FileFormat::JSON;
  std::uint32_t indentSize = 2;
  PropertyFactory propertyFactory;  // empty: the document key order
};

struct FileWriteOptions {
  std::optional<FileFormat> format;  // empty: from the file name
  std::uint32_t indentSize = 2;
  PropertyFactory propertyFactory;  // empty: the document key order
};

// ".json" is JSON, ".yaml" and ".yml" are YAML (any case); anything else gives nothing.
std::optional<FileFormat> guessFormat(std::filesystem::path const& path);
char const* extensionForFormat(FileFormat format);

std::unique_ptr<JVDoc> readStream(std::istream& input, StreamReadOptions const& options);
std::unique_ptr<JVDoc> readStream(std::istream& input, FileFormat format);
std::unique_ptr<JVDoc> readString(std::string const& text, StreamReadOptions const& options);
std::unique_ptr<JVDoc> readString(std::string const& text, FileFormat format);
std::pair<std::unique_ptr<JVDoc>, FileFormat> readFileAndFormat(std::filesystem::path const& path,
                                                                FileReadOptions const& options);
std::pair<std::unique_ptr<JVDoc>, FileFormat> readFileAndFormat(std::filesystem::path const& path);
std::unique_ptr<JVDoc> readFile(std::filesystem::path const& path, FileReadOptions const& options);
std::unique_ptr<JVDoc> readFile(std::filesystem::path const& path);

void writeStream(JVDoc const& document, std::ostream& output, StreamWriteOptions const& options);
void writeStream(JVDoc const& document, std::ostream& output, FileFormat format);
void writeString(JVDoc const& document, std::string& output, StreamWriteOptions const& options);
void writeString(JVDoc const& document, std::string& output, FileFormat format);
void writeFile(JVDoc const& document, std::filesystem::path const& path,
               FileWriteOptions const& options);
void writeFile(JVDoc const& document, std::filesystem::path const& path);

// Why a value below `enclosing` objects and arrays is too deep for the JSON writer, to follow its
// subject: "nests objects and arrays {n} levels deep, and the JSON writer allows at most 127".
std::string tooDeepForJsonReason(JV const* value, std::size_t enclosing = 0);
// The failure of such a value, to be written to `path`: "Cannot write {path} as JSON: the document
// nests objects and arrays {n} levels deep, and the JSON writer allows at most 127".
std::runtime_error tooDeepForJson(JV const* value, std::filesystem::path const& path,
                                  std::size_t enclosing = 0);

// Replaces the file at `path` (or, for a symbolic link, its target) with `text` without ever
// leaving it half written: a temporary file beside the target, with the target's permission bits,
// is flushed and renamed over it. On failure the target is untouched and the error names the file.
void writeFileAtomically(std::filesystem::path const& path, std::string const& text);

}  // namespace corvane::jv
