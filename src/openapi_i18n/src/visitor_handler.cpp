/*
 * Turns each visited model object into entries of a caller-owned texts map: every handle override
 * reads the object's text fields and passes them, with the field's name, to addEntry or
 * addOptionalEntry. addEntry asks the key function for the key, so the caller decides where a text
 * is placed. Fields the model holds as plain strings (the Info title, License name and Response
 * description) always give an entry, empty or not; optional ones give one only when present.
 * Objects of kinds without an override are left to the base handler.
 */
#include "visitor_handler.h"

#include <utility>

#include "corvane/openapi/example.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi_i18n {

VisitorHandler::VisitorHandler(Texts& texts, KeyFunction keyFunction)
    : texts_(texts), keyFunction_(std::move(keyFunction)) {}

VisitorHandler::~VisitorHandler() = default;

void VisitorHandler::addEntry(openapi::Node const* node, std::string const& field,
                              std::string const& text) {
  // Through insert_or_assign, two nodes whose key function returns the same key (a shared
  // component reached along several paths, say) leave one member, holding the last text written.
  texts_.insert_or_assign(keyFunction_(node, field), text);
}

void VisitorHandler::addOptionalEntry(openapi::Node const* node, std::string const& field,
                                      std::optional<std::string> const& text) {
  if (text) addEntry(node, field, *text);
}

// The title is a plain string in the model, so a document without one still gets its key.
void VisitorHandler::handle(openapi::Info const* node) {
  addEntry(node, "title", node->title());
  addOptionalEntry(node, "summary", node->summary());
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Contact const* node) {
  // Unlike a licence's name, a contact's name is optional and gives no member when absent.
  addOptionalEntry(node, "name", node->name());
}

// The name is added unconditionally, so a licence without one still gives its key, with an empty
// text.
void VisitorHandler::handle(openapi::License const* node) { addEntry(node, "name", node->name()); }

void VisitorHandler::handle(openapi::Server const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::ServerVariable const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::PathItem const* node) {
  addOptionalEntry(node, "summary", node->summary());
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Schema const* node) {
  addOptionalEntry(node, "title", node->title());
  addOptionalEntry(node, "description", node->description());
}

// The same holds here: each response reached gives a description key, empty when the source had
// none.
void VisitorHandler::handle(openapi::Response const* node) {
  addEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Parameter const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Example const* node) {
  addOptionalEntry(node, "summary", node->summary());
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::RequestBody const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Header const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::SecurityScheme const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Link const* node) {
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::Operation const* node) {
  addOptionalEntry(node, "summary", node->summary());
  addOptionalEntry(node, "description", node->description());
}

void VisitorHandler::handle(openapi::ExternalDocumentation const* node) {
  addOptionalEntry(node, "description", node->description());
}

// Only the description is taken; the tag's name is left untranslated.
void VisitorHandler::handle(openapi::Tag const* node) {
  addOptionalEntry(node, "description", node->description());
}

}  // namespace corvane::openapi_i18n
