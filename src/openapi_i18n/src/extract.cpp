#include "corvane/openapi_i18n/extract.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "corvane/foundation/replaceable_file.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/telemetry/telemetry.h"
#include "source_pointers.h"
#include "visitor_handler.h"

namespace corvane::openapi_i18n {

namespace {

namespace fs = std::filesystem;

jv::StreamWriteOptions writeOptions() { return jv::StreamWriteOptions{FileFormat::JSON, 2, {}}; }

// Whether the value `inner` is `outer` itself or one of its members (pointer texts escape "/"
// inside keys, so every further "/" is a further level).
bool isSelfOrMember(std::string const& outer, std::string const& inner) {
  if (inner == outer) return true;
  if (inner.size() <= outer.size() || inner.compare(0, outer.size(), outer) != 0) return false;
  return inner[outer.size()] == '/' && inner.find('/', outer.size() + 1) == std::string::npos;
}

// An issue the reader met at the object it was reading, or at one of its members, cost at most
// that member (an unknown format, a missing or mistyped text). One met deeper down was caught
// where a whole section was read, whose remaining texts the reader then skipped.
bool stoppedTheRead(openapi::OpenAPIReadResult const& result, openapi::Issue const& issue) {
  if (issue.jv == nullptr || issue.node == nullptr) return false;
  jv::JV const* const source = result.sourceValue(issue.node);
  if (source == nullptr) return false;
  return !isSelfOrMember(source->pointer(), issue.jv->pointer());
}

// Texts extracted from a partly read document would pass for all of them: such a read is refused
// with the issues that stopped it, located as the readers of the other commands locate them.
void refusePartialRead(openapi::OpenAPIReadResult const& result, std::string const& path) {
  std::string report;
  for (openapi::Issue const& issue : result.issues) {
    if (!stoppedTheRead(result, issue)) continue;
    report += openapi::issueLine(result, issue);
    report += '\n';
  }
  if (report.empty()) return;
  report.pop_back();
  throw std::runtime_error(fmt::format("Invalid OpenAPI document {}:\n{}", path, report));
}

// An "info" of the wrong kind is reported as the reader reported it, on the document's object.
std::string missingInfoReason(openapi::OpenAPIReadResult const& result) {
  for (openapi::Issue const& issue : result.issues) {
    if (issue.node == result.openapi.get() && issue.message.find("'info'") != std::string::npos) {
      return openapi::issueLine(result, issue);
    }
  }
  return "The document has no info object";
}

std::unique_ptr<openapi::OpenAPIReadResult> readDocument(std::string const& path) {
  auto const span = telemetry::startSpan("read");
  auto result = openapi::uncheckedReadFromFile(fs::path(path));
  refusePartialRead(*result, path);
  // The model always holds an Info object, but only an "info" object in the source gives it a
  // place: without one there is no key for its title.
  if (result->sourceValue(result->openapi->info()) == nullptr) {
    throw std::runtime_error(
        fmt::format("Invalid OpenAPI document {}:\n{}", path, missingInfoReason(*result)));
  }
  return result;
}

void extractTexts(openapi::OpenAPIReadResult const& result, jv::JV* output) {
  auto const span = telemetry::startSpan("extract");
  SourcePointers const pointers(result);
  VisitorHandler::Texts texts;
  VisitorHandler handler(texts,
                         [&result, &pointers](openapi::Node const* node, std::string const& field) {
                           jv::JV const* const value = result.sourceValue(node);
                           // A node read from no source value (one the reader made up) has no
                           // place.
                           if (value == nullptr)
                             return result.jsonPointer(node, field).value_or(std::string());
                           std::string key;
                           jv::jpointerMake(key, pointers.pointerOf(value), field);
                           return key;
                         });
  openapi::visitNodes(result.openapi.get(), handler);
  // In key order, each member lands last in the object's key order: added in walking order, each
  // would move the members after it.
  for (auto const& [key, text] : texts) output->setStringProperty(key, text);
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
