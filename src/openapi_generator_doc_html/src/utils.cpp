/*
 * Turns OpenAPI schema and operation details into template data. collectRequirements writes a
 * schema's constraints as JSON keys chosen by its types. collectSecurityRequirements merges an
 * operation's security alternatives per scheme. collectOperationResourceUsage finds the named
 * component schemas an operation reaches. For that last one, rootSchemas gathers the schemas of
 * the parameters, request body and responses, and ComponentIndex walks on from them.
 */
#include "utils.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "corvane/openapi/security_requirement.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;
using openapi::SchemaType;

// Numbers become strings through string(0), not JSON numbers. Anything not null, boolean or number
// is read as a string, so arrays and objects must be filtered out first, as enumValues does.
json enumValue(jv::JV const& value) {
  if (value.isNull()) return nullptr;
  if (value.isBoolean()) return value.booleanValue();
  if (value.isNumber()) return value.numberValue().string(0);
  return value.stringValue();
}

json enumValues(openapi::Schema::Enums const& values) {
  json list = json::array();
  for (auto const& value : values) {
    // Arrays and objects are skipped without a trace, so the list can be shorter than the enums,
    // or even empty.
    if (value->isArray() || value->isObject()) continue;
    list.push_back(enumValue(*value));
  }
  return list;
}

template <typename Count>
void setCount(json& target, char const* key, std::optional<Count> const& count) {
  // Any count type is widened to an unsigned 64-bit JSON number.
  if (count) target[key] = static_cast<std::uint64_t>(*count);
}

void setBound(json& target, char const* key, std::optional<number::Number> const& bound) {
  // Stored as a double, so a bound beyond double precision is rounded.
  if (bound) target[key] = bound->toDouble();
}

using SchemaSet = ComponentIndex::SchemaSet;

void addParameterSchema(openapi::Parameter const* parameter, SchemaSet& roots) {
  auto const& holder = parameter->schemaOrMediaType();
  switch (holder.schemaMode()) {
    case openapi::SchemaOrMediaType::SchemaMode::schema:
      roots.insert(holder.schema());
      break;
    case openapi::SchemaOrMediaType::SchemaMode::mediaType:
      // Only the media type's schema is taken; a null one is removed at the end of rootSchemas.
      roots.insert(holder.mediaType().second->schema());
      break;
    case openapi::SchemaOrMediaType::SchemaMode::none:
      break;
  }
}

template <typename MediaTypes>
void addContentSchemas(MediaTypes const& mediaTypes, SchemaSet& roots) {
  // The content type is ignored; every media type's schema is a root, null ones included until
  // removed.
  for (auto const& [contentType, mediaType] : mediaTypes) roots.insert(mediaType->schema());
}

SchemaSet rootSchemas(openapi::Operation const* operation) {
  SchemaSet roots;
  for (openapi::Parameter const* parameter : operation->effectiveParameters()) {
    addParameterSchema(parameter, roots);
  }
  if (operation->requestBody() != nullptr) {
    addContentSchemas(operation->requestBody()->mediaTypes(), roots);
  }
  if (operation->responses() != nullptr) {
    for (auto const& [status, node] : operation->responses()->responses()) {
      // A null node or one that does not resolve to a Response adds nothing.
      auto const* response = node ? node->resolveNodeAs<openapi::Response>() : nullptr;
      if (response != nullptr) addContentSchemas(response->mediaTypes(), roots);
    }
  }
  // Drops the null inserted by any absent schema, so reachedFrom is never given null.
  roots.erase(nullptr);
  return roots;
}

}  // namespace

void collectRequirements(openapi::Schema const* schema, nlohmann::json& target) {
  // An existing object is kept, so keys written earlier stay unless the same key is written again.
  // A schema typed both integer and string gets both kinds of keys.
  if (target.is_null()) target = json::object();
  if (schema->hasType(SchemaType::Integer) || schema->hasType(SchemaType::Number)) {
    setBound(target, "minimum", schema->minimum());
    setBound(target, "maximum", schema->maximum());
  }
  if (schema->hasType(SchemaType::String)) {
    setCount(target, "minLength", schema->minLength());
    setCount(target, "maxLength", schema->maxLength());
  }
  if (schema->hasType(SchemaType::Array)) {
    setCount(target, "minItems", schema->minItems());
    setCount(target, "maxItems", schema->maxItems());
  }
  if (schema->hasType(SchemaType::Object)) {
    setCount(target, "minProperties", schema->minProperties());
    setCount(target, "maxProperties", schema->maxProperties());
  }
  // Set only when the schema has enums, yet it can still be an empty array when every value is an
  // array or object.
  if (!schema->enums().empty()) target["enum"] = enumValues(schema->enums());
}

OperationSecurity collectSecurityRequirements(openapi::Operation const* operation) {
  OperationSecurity security;
  security.inherited = operation->inheritsSecurity();
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(operation->root());
  // An inherited requirement without an OpenAPI root returns with inherited true and no
  // requirements.
  if (security.inherited && document == nullptr) return security;
  auto const& list =
      security.inherited ? document->securityRequirements() : operation->securityRequirements();
  // A scheme several alternatives name keeps every scope any of them asks for.
  for (auto const& requirement : list) {
    for (auto const& [scheme, scopes] : requirement->items()) {
      // Alternatives {oauth: [read]} and {oauth: [write]} give oauth both read and write; the
      // result no longer tells them apart as alternatives.
      security.requirements[scheme].insert(scopes.begin(), scopes.end());
    }
  }
  return security;
}

void noteMoreUsages(nlohmann::json& data, std::size_t total) {
  // With a total 5 above kMaxListedUsages, moreUsages is 5; at or below the limit the key is not
  // set, so the subtraction never wraps.
  if (total > kMaxListedUsages) data["moreUsages"] = total - kMaxListedUsages;
}

void collectOperationResourceUsage(openapi::OperationInfo const& info,
                                   ComponentIndex const& components, ResourceSet& resources) {
  for (openapi::Schema const* schema : components.reachedFrom(rootSchemas(info.operation))) {
    // Every schema reachedFrom returns must have a component name, since name(schema) is
    // dereferenced without a check.
    resources.emplace(*components.name(schema), schema);
  }
}

}  // namespace corvane::openapi_generator::doc_html
