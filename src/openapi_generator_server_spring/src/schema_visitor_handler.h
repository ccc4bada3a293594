#pragma once

// Types the schemas that one operation group's parameters and "application/json" bodies reach: it
// follows where the visitor is, names each schema, records its Java type and makes a DTO record
// (and its file) for every object schema.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi_generator/part.h"
#include "validation_annotations.h"

namespace corvane::openapi_generator::server_spring {

struct PluginImpl;

class SchemaVisitorHandler final : public openapi::NodeVisitHandler {
 public:
  SchemaVisitorHandler(PluginImpl* pluginImpl,
                       std::vector<std::unique_ptr<openapi_generator::Part>>* parts,
                       std::string groupName);
  ~SchemaVisitorHandler() override;

  void handle(openapi::Schema const* schema) override;
  void handle(openapi::Response const* response) override;
  void handle(openapi::Parameter const* parameter) override;
  void handle(openapi::RequestBody const* requestBody) override;
  void handle(openapi::Operation const* operation) override;
  void handle(openapi::MediaType const* mediaType) override;

  void checkUnresolved() const;

 private:
  void resetPlace();
  std::string schemaName(openapi::Schema const* schema) const;
  // The name a warning gives a schema that gets no class of its own: an object's
  // "additionalProperties" is named after the object's class ("CLASS.additionalProperties"), which
  // exists, rather than by the numbered name no class carries.
  std::string reportedName(openapi::Schema const* schema, std::string const& name) const;
  // " (GET /things)" for the operation whose schemas are being typed, when it has a path.
  std::string operationSuffix() const;
  void addNamedType(openapi::Schema const* schema, std::string qname,
                    ValidationAnnotations const& annotations);

  PluginImpl* pluginImpl_;
  std::vector<std::unique_ptr<openapi_generator::Part>>* parts_;
  std::string groupName_;
  openapi::Operation const* currentOperation_ = nullptr;
  openapi::Parameter const* currentParameter_ = nullptr;
  openapi::RequestBody const* currentRequestBody_ = nullptr;
  openapi::Response const* currentResponse_ = nullptr;
  openapi::MediaType const* currentMediaType_ = nullptr;
  std::string dtoName_;
  std::uint64_t dtoCount_ = 0;
};

}  // namespace corvane::openapi_generator::server_spring
