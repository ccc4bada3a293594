#include "reader/parser.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/telemetry/telemetry.h"
#include "reader/value_kind.h"

#ifndef CORVANE_DOCS_BASE
#error "CORVANE_DOCS_BASE must name the documentation base URL"
#endif

namespace corvane::openapi {
namespace {

// Where the configuration page explains custom formats; the base is a build setting.
constexpr char const* kCustomFormatsDocs = CORVANE_DOCS_BASE "/configuration.md#custom-formats";

// Where an issue about `value` is placed: the value, or the collection holding it when the value
// has no position of its own (YAML gives none to scalars).
jv::JV const* placeOf(jv::JV const* value, jv::JV const* holder) {
  return value->pos().isSet() ? value : holder;
}

// The model of an earlier read borrows values of its document, so it goes first.
void replaceDocument(OpenAPIReadResult& result, std::unique_ptr<jv::JVDoc> doc) {
  result.openapi.reset();
  result.doc = std::move(doc);
}

}  // namespace

Parser::Parser(SchemaDialectRegistry const* dialects, SchemaFormatRegistry const* formats)
    : result_(std::make_unique<OpenAPIReadResult>()), dialects_(dialects), formats_(formats) {}

Parser::~Parser() = default;

void Parser::fromFile(std::filesystem::path const& path) {
  replaceDocument(*result_, jv::readFile(path));
  result_->fileName = path.string();
  fromJV();
}

void Parser::fromStream(std::istream& input, FileFormat format) {
  replaceDocument(*result_, jv::readStream(input, format));
  fromJV();
}

void Parser::fromString(std::string const& text, FileFormat format) {
  replaceDocument(*result_, jv::readString(text, format));
  fromJV();
}

void Parser::fromJV() {
  auto const span = telemetry::startSpan("parseJV");
  result_->openapi = std::make_unique<OpenAPI>();
  OpenAPI* const openapi = result_->openapi.get();
  placeholderSchema_ = std::make_unique<Schema>(openapi->components());
  UnresolvedRefsCleanuper const cleanuper(this);
  readOpenAPI(result_->doc ? result_->doc->root() : nullptr, openapi);
}

std::unique_ptr<OpenAPIReadResult> Parser::result() { return std::move(result_); }

void Parser::checkIssues() const {
  if (result_->issues.empty()) return;
  throw std::runtime_error(issueReport(*result_));
}

// Messages quote the document: a NUL would end the report where it is printed, and other control
// characters would reach the terminal.
void Parser::addIssue(Node const* node, jv::JV const* value, std::string message) {
  result_->issues.emplace_back(node, value, escapeControlCharacters(message));
}

void Parser::addIssue(Node const* node, jv::JVError const& error) {
  result_->issues.emplace_back(node, error.node, escapeControlCharacters(error.what()));
}

bool Parser::memberOfKind(Node const* owner, jv::JV const* map, std::string_view key,
                          jv::JV const* value, reader::ValueKind kind) {
  if (reader::isOfKind(value, kind)) return true;
  addIssue(owner, placeOf(value, map), reader::memberKindMessage(kind, key));
  return false;
}

bool Parser::itemOfKind(Node const* owner, jv::JV const* array, std::string_view name,
                        jv::JV const* item, reader::ValueKind kind) {
  if (reader::isOfKind(item, kind)) return true;
  addIssue(owner, placeOf(item, array), reader::itemKindMessage(kind, name));
  return false;
}

std::string Parser::placeName(jv::JV const* value) const {
  jv::JVPointer const pointer(value->pointer());
  if (pointer.empty() || !result_->doc) return std::string();
  std::vector<std::string> const& tokens = pointer.tokens();
  jv::JV const* const holder = result_->doc->findNode(pointer.parent());
  if (holder == nullptr || !holder->isArray()) return " for '" + tokens.back() + "'";
  if (tokens.size() < 2) return std::string();
  return " for each item of '" + tokens[tokens.size() - 2] + "'";
}

void Parser::readExtensions(jv::JV const* object, Node* node) {
  for (auto const& [key, value] : object->objectValue()) {
    if (startsWith(key, "x-")) node->borrowExtension(setterText(key), value);
  }
}

std::string const& Parser::setterText(std::string_view text) {
  setterText_.assign(text);
  return setterText_;
}

// A missing target is reported where the reference was written; the entry is left out, so no
// part of the model ever holds a reference to nothing.
void Parser::addUnresolvedReference(Node const* owner, jv::JV const* refObject,
                                    std::string_view ref) {
  addIssue(owner, refObject, "Unresolved reference: " + std::string(ref));
}

UnresolvedRefsCleanuper::~UnresolvedRefsCleanuper() { parser_->cleanUpUnresolvedRefs(); }

std::string issueLine(OpenAPIReadResult const& result, Issue const& issue) {
  Pos pos = issue.jv != nullptr ? issue.jv->pos() : Pos::invalid();
  if (!pos.isSet() && issue.node != nullptr) pos = result.nodePos(issue.node);
  // A node not read from a collection (a schema or path item written as a YAML scalar) has no
  // place: the collection holding the value gives it.
  if (!pos.isSet() && issue.jv != nullptr) pos = issue.jv->nearestPos();
  // A position nothing could give (an empty document, the summary of unresolved references)
  // is left out rather than printed as (-1, -1).
  if (!pos.isSet()) return issue.message;
  return fmt::format("{} at ({}, {})", issue.message, pos.line, pos.column);
}

std::string issueReport(OpenAPIReadResult const& result) {
  std::string report;
  bool unknownFormat = false;
  for (Issue const& issue : result.issues) {
    report += issueLine(result, issue);
    report += '\n';
    unknownFormat = unknownFormat || issue.message.find("Unknown format: ") != std::string::npos;
  }
  if (unknownFormat) {
    report +=
        "\n"
        "WARNING: Looks like this schema uses custom schema formats. Define them in \n"
        "the configuration file and pass the configuration file using the --config \n"
        "option. You can find more information about custom formats in the docs: \n";
    report += kCustomFormatsDocs;
    report += '\n';
  }
  return report;
}

namespace {

std::unique_ptr<OpenAPIReadResult> readFile(std::filesystem::path const& path,
                                            SchemaFormatRegistry const* formats, bool checked) {
  SchemaDialectRegistry const dialects;
  Parser parser(&dialects, formats);
  parser.fromFile(path);
  if (checked) parser.checkIssues();
  return parser.result();
}

std::unique_ptr<OpenAPIReadResult> readText(std::string const& text, FileFormat format,
                                            SchemaFormatRegistry const* formats, bool checked) {
  SchemaDialectRegistry const dialects;
  Parser parser(&dialects, formats);
  parser.fromString(text, format);
  if (checked) parser.checkIssues();
  return parser.result();
}

void requireFormats(SchemaFormatRegistry const* formats) {
  if (formats == nullptr) throw std::invalid_argument("Schema format registry must be provided");
}

}  // namespace

std::unique_ptr<OpenAPIReadResult> checkedReadFromFile(std::filesystem::path const& path,
                                                       SchemaFormatRegistry const* formats) {
  requireFormats(formats);
  return readFile(path, formats, true);
}

std::unique_ptr<OpenAPIReadResult> checkedReadFromFile(std::filesystem::path const& path) {
  SchemaFormatRegistry const formats;
  return readFile(path, &formats, true);
}

std::unique_ptr<OpenAPIReadResult> uncheckedReadFromFile(std::filesystem::path const& path) {
  SchemaFormatRegistry const formats;
  return readFile(path, &formats, false);
}

std::unique_ptr<OpenAPIReadResult> readFromString(std::string const& text, FileFormat format,
                                                  SchemaFormatRegistry const* formats) {
  requireFormats(formats);
  return readText(text, format, formats, false);
}

std::unique_ptr<OpenAPIReadResult> readFromString(std::string const& text, FileFormat format) {
  SchemaFormatRegistry const formats;
  return readText(text, format, &formats, false);
}

std::unique_ptr<OpenAPIReadResult> checkedReadFromString(std::string const& text,
                                                         FileFormat format) {
  SchemaFormatRegistry const formats;
  return readText(text, format, &formats, true);
}

}  // namespace corvane::openapi
