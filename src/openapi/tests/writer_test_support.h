#pragma once

// Reading documents from text and comparing written documents as compact JSON in their written key
// order, so that a whole expected output fits on one line.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/iter.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/writer.h"

namespace corvane::openapi::writer_test {

// A whole text file; empty when it cannot be read.
inline std::string readText(std::filesystem::path const& path) {
  std::ifstream input(path);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

// Reads a document, failing the test on any issue.
inline std::unique_ptr<OpenAPIReadResult> read(std::string const& text,
                                               FileFormat format = FileFormat::JSON) {
  SchemaFormatRegistry formats;
  auto result = readFromString(text, format, &formats);
  for (Issue const& issue : result->issues) ADD_FAILURE() << "read issue: " << issue.message;
  return result;
}

// Writes a read result back (source key order) as JSON text.
inline std::string rewrite(OpenAPIReadResult const* result, StreamWriteOptions options = {}) {
  std::ostringstream output;
  writeToStream(result, output, options);
  return output.str();
}

// The value at `pointer` of a JSON or YAML text, as compact JSON in the text's own key order.
inline std::string compactAt(std::string const& text, std::string const& pointer = "",
                             FileFormat format = FileFormat::JSON) {
  auto const doc = jv::readString(text, format);
  jv::JV const* const node = doc->findNode(pointer);
  if (node == nullptr) return "<no value at " + pointer + ">";
  jv::JSONWriter writer;
  writer.setIndentSize(0);
  writer.setPropertyFactory(jv::documentPropertyFactory(*doc));
  writer.write(node);
  return writer.output();
}

// The compact output of a model written with byte order (no read result).
inline std::string compactModel(OpenAPI const& model, std::string const& pointer = "") {
  std::string text;
  writeToString(model, text, FileFormat::JSON);
  return compactAt(text, pointer);
}

}  // namespace corvane::openapi::writer_test
