#include "utils.h"

#include <array>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/security_requirement.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using openapi::SchemaType;

struct TypeWords {
  SchemaType type;
  char const* singular;
  char const* plural;
  bool showsFormat;
};

// The fixed order of the words, whatever order the document lists the types in.
constexpr std::array<TypeWords, 7> kTypeWords{{
    {SchemaType::Boolean, "boolean", "booleans", false},
    {SchemaType::Integer, "integer", "integers", true},
    {SchemaType::Number, "number", "numbers", true},
    {SchemaType::String, "string", "strings", true},
    {SchemaType::Array, "array", "arrays", false},
    {SchemaType::Object, "object", "objects", false},
    {SchemaType::Null, "null", "nulls", false},
}};

std::string typeWord(openapi::Schema const* schema, TypeWords const& words, bool plural) {
  std::string word = plural ? words.plural : words.singular;
  if (words.showsFormat && schema->format() != nullptr) {
    return fmt::format("{}({})", word, schema->format()->name());
  }
  if (words.type == SchemaType::Array && schema->items() != nullptr) {
    return fmt::format("{} of {}", word, schemaTypeString(schema->items(), true));
  }
  return word;
}

std::string joinWords(std::vector<std::string> const& words) {
  std::string text = words.front();
  for (std::size_t index = 1; index < words.size(); ++index) {
    text += index + 1 == words.size() ? " or " : ", ";
    text += words[index];
  }
  return text;
}

nlohmann::json enumValues(openapi::Schema const* schema) {
  nlohmann::json values = nlohmann::json::array();
  for (auto const& value : schema->enums()) {
    if (value->isNull()) {
      values.push_back(nullptr);
    } else if (value->isBoolean()) {
      values.push_back(value->booleanValue());
    } else if (value->isNumber()) {
      values.push_back(value->numberValue().string(0));
    } else if (value->isString()) {
      values.push_back(value->stringValue());
    }
  }
  return values;
}

class SchemaCollector final : public openapi::NodeVisitHandler {
 public:
  explicit SchemaCollector(std::unordered_set<openapi::Schema const*>& schemas)
      : schemas_(schemas) {}
  void handle(openapi::Schema const* node) override { schemas_.insert(node); }

 private:
  std::unordered_set<openapi::Schema const*>& schemas_;
};

void addContentSchemas(std::map<std::string, std::unique_ptr<openapi::MediaType>> const& content,
                       std::unordered_set<openapi::Schema const*>& roots) {
  for (auto const& entry : content) roots.insert(entry.second->schema());
}

std::unordered_set<openapi::Schema const*> rootSchemas(openapi::Operation const* operation) {
  std::unordered_set<openapi::Schema const*> roots;
  for (openapi::Parameter const* parameter : operation->effectiveParameters()) {
    roots.insert(parameter->schemaOrMediaType().effectiveSchema());
  }
  if (operation->requestBody() != nullptr) {
    addContentSchemas(operation->requestBody()->mediaTypes(), roots);
  }
  if (operation->responses() != nullptr) {
    for (auto const& entry : operation->responses()->responses()) {
      auto const* response = entry.second->resolveNodeAs<openapi::Response>();
      if (response != nullptr) addContentSchemas(response->mediaTypes(), roots);
    }
  }
  roots.erase(nullptr);
  return roots;
}

}  // namespace

std::string schemaTypeString(openapi::Schema const* schema, bool plural) {
  if (schema->isTruthy()) return "<any>";
  if (schema->isFalsy()) return "<empty>";
  std::vector<std::string> words;
  for (TypeWords const& entry : kTypeWords) {
    if (schema->hasType(entry.type)) words.push_back(typeWord(schema, entry, plural));
  }
  return words.empty() ? "<any>" : joinWords(words);
}

void collectRequirements(openapi::Schema const* schema, nlohmann::json& target) {
  if (target.is_null()) target = nlohmann::json::object();
  if (schema->hasType(SchemaType::Integer) || schema->hasType(SchemaType::Number)) {
    if (schema->minimum()) target["minimum"] = schema->minimum()->toDouble();
    if (schema->maximum()) target["maximum"] = schema->maximum()->toDouble();
  }
  auto const counts = [&](SchemaType type, char const* minKey, auto const& minimum,
                          char const* maxKey, auto const& maximum) {
    if (!schema->hasType(type)) return;
    if (minimum) target[minKey] = *minimum;
    if (maximum) target[maxKey] = *maximum;
  };
  counts(SchemaType::String, "minLength", schema->minLength(), "maxLength", schema->maxLength());
  counts(SchemaType::Array, "minItems", schema->minItems(), "maxItems", schema->maxItems());
  counts(SchemaType::Object, "minProperties", schema->minProperties(), "maxProperties",
         schema->maxProperties());
  if (!schema->enums().empty()) target["enum"] = enumValues(schema);
}

OperationSecurity collectSecurityRequirements(openapi::Operation const* operation) {
  OperationSecurity security;
  security.inherited = operation->inheritsSecurity();
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(operation->root());
  if (security.inherited && document == nullptr) return security;
  auto const& requirements =
      security.inherited ? document->securityRequirements() : operation->securityRequirements();
  for (auto const& requirement : requirements) {
    for (auto const& [scheme, scopes] : requirement->items()) {
      security.requirements[scheme].insert(scopes.begin(), scopes.end());
    }
  }
  return security;
}

void collectOperationResourceUsage(openapi::OperationInfo const& info, ResourceSet& resources) {
  std::unordered_set<openapi::Schema const*> reached = rootSchemas(info.operation);
  SchemaCollector collector(reached);
  openapi::NodeVisitor visitor(collector);
  std::vector<openapi::Schema const*> const roots(reached.begin(), reached.end());
  for (openapi::Schema const* root : roots) visitor.visit(root);
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(info.operation->root());
  if (document == nullptr || document->components() == nullptr) return;
  for (auto const& [name, node] : document->components()->schemas()) {
    auto const* schema = dynamic_cast<openapi::Schema const*>(node.get());
    if (schema != nullptr && reached.count(schema) != 0) resources.emplace(name, schema);
  }
}

}  // namespace corvane::openapi_generator::doc_html
