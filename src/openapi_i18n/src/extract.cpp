#include "corvane/openapi_i18n/extract.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "corvane/foundation/replaceable_file.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/telemetry/telemetry.h"
#include "visitor_handler.h"

namespace corvane::openapi_i18n {

namespace {

namespace fs = std::filesystem;

jv::StreamWriteOptions writeOptions() { return jv::StreamWriteOptions{FileFormat::JSON, 2, {}}; }

std::unique_ptr<openapi::OpenAPIReadResult> readDocument(std::string const& path) {
  auto const span = telemetry::startSpan("read");
  auto result = openapi::uncheckedReadFromFile(fs::path(path));
  // The model always holds an Info object, but only an "info" object in the source gives it a
  // place: without one there is no key for its title.
  if (result->nodeMappings.count(result->openapi->info()) == 0) {
    throw std::runtime_error("The document has no info object");
  }
  return result;
}

void extractTexts(openapi::OpenAPIReadResult const& result, jv::JV* output) {
  auto const span = telemetry::startSpan("extract");
  // A node read from no source value (one the reader made up) has no place: its texts share the
  // empty key, the last one winning.
  VisitorHandler handler(output, [&result](openapi::Node const* node, std::string const& field) {
    return result.jsonPointer(node, field).value_or(std::string());
  });
  openapi::visitNodes(result.openapi.get(), handler);
}

void writeOutputFile(std::string const& path, std::string const& text) {
  std::string const message = fmt::format("Failed to open output file {}", path);
  if (!isReplaceableFile(path)) throw OutputFileError(message);
  try {
    jv::writeFileAtomically(path, text);
  } catch (std::runtime_error const&) {
    throw OutputFileError(message);
  }
}

void writeStandardOutput(std::string const& text) {
  std::cout << text;
  // A full disk behind standard output must not pass for success.
  if (!std::cout.flush()) throw OutputFileError("Failed to write standard output");
}

}  // namespace

void Extract::process() {
  auto const result = readDocument(inputPath_);

  jv::JVDoc output;
  output.setRoot(jv::JV::Type::Object);
  extractTexts(*result, output.root());

  auto const span = telemetry::startSpan("write");
  // Written to a string first, so that a file is replaced in one step or not at all.
  std::string text;
  jv::writeString(output, text, writeOptions());
  if (outputPath_.empty()) {
    writeStandardOutput(text);
  } else {
    writeOutputFile(outputPath_, text);
  }
}

void Extract::save(jv::JVDoc const& document, std::ostream& output) const {
  jv::writeStream(document, output, writeOptions());
}

}  // namespace corvane::openapi_i18n
