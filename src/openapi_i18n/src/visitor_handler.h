#pragma once

// Collects the translatable texts of each object of a walk, keyed by where each text stands in the
// source document. Titles, summaries, descriptions and the names
// of contacts and licences are taken; names of other objects, URLs, versions, example values and
// the texts a Reference carries beside "$ref" are not.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "corvane/openapi/node_visitor.h"

namespace corvane::openapi_i18n {

class VisitorHandler final : public openapi::NodeVisitHandler {
 public:
  // The key of a text: the object holding it and the field name. Must not be empty.
  using KeyFunction = std::function<std::string(openapi::Node const*, std::string const&)>;

  // The texts by key, in byte order of their keys: `texts` must outlive the walk.
  using Texts = std::map<std::string, std::string>;

  VisitorHandler(Texts& texts, KeyFunction keyFunction);
  ~VisitorHandler() override;

  // A later text under the same key replaces the earlier.
  void addEntry(openapi::Node const* node, std::string const& field, std::string const& text);

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Info const* node) override;
  void handle(openapi::Contact const* node) override;
  void handle(openapi::License const* node) override;
  void handle(openapi::Server const* node) override;
  void handle(openapi::ServerVariable const* node) override;
  void handle(openapi::PathItem const* node) override;
  void handle(openapi::Schema const* node) override;
  void handle(openapi::Response const* node) override;
  void handle(openapi::Parameter const* node) override;
  void handle(openapi::Example const* node) override;
  void handle(openapi::RequestBody const* node) override;
  void handle(openapi::Header const* node) override;
  void handle(openapi::SecurityScheme const* node) override;
  void handle(openapi::Link const* node) override;
  void handle(openapi::Operation const* node) override;
  void handle(openapi::ExternalDocumentation const* node) override;
  void handle(openapi::Tag const* node) override;

 private:
  // Absent texts give no member; a present empty text is a text like any other.
  void addOptionalEntry(openapi::Node const* node, std::string const& field,
                        std::optional<std::string> const& text);

  Texts& texts_;
  KeyFunction keyFunction_;
};

}  // namespace corvane::openapi_i18n
