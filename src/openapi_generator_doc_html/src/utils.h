#pragma once

// What the site's pages show of the document model: a schema's type in words and its
// constraints, an operation's effective security, the operations that use a schema and the
// component schemas an operation uses. They only read the model and never fail on a document.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi {
class Node;
class OpenAPI;
class Operation;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

struct OperationSecurity {
  // True when the requirements are the document's, which the operation inherits.
  bool inherited = false;
  // Every scheme any alternative names, with the union of the scopes asked for it.
  std::map<std::string, std::set<std::string>> requirements;
};

using UsageSet = std::set<openapi::OperationInfo>;
using ResourceSet = std::set<std::pair<std::string, openapi::Schema const*>>;
// The name of each component schema of a document, by schema.
using ComponentSchemaNames = std::unordered_map<openapi::Schema const*, std::string>;

// "string or null", "array of integers(int32)", "<any>" for no restriction or no type.
std::string schemaTypeString(openapi::Schema const* schema, bool plural);
// Writes the bounds, lengths, counts and enum values the schema sets into `target` (an object,
// or null which becomes one); other members stay.
void collectRequirements(openapi::Schema const* schema, nlohmann::json& target);
OperationSecurity collectSecurityRequirements(openapi::Operation const* operation);
// Adds every operation under the document's paths that reaches `node` through parents and
// references; `visited` keeps cycles from repeating.
void collectUsages(openapi::Node const* node, UsageSet& usages,
                   std::set<openapi::Node const*>& visited);
void collectSchemaUsages(openapi::Schema const* schema, UsageSet& usages);
// The document's component schemas by schema (none for no document). Made once per run and
// given to collectOperationResourceUsage, so that each operation looks up the schemas it reaches
// instead of scanning every component.
ComponentSchemaNames indexComponentSchemas(openapi::OpenAPI const* document);
// Adds the named component schemas (of `components`, the operation's document's) reachable from
// the operation's parameters, request body and response contents.
void collectOperationResourceUsage(openapi::OperationInfo const& info,
                                   ComponentSchemaNames const& components, ResourceSet& resources);

// Usage lists show at most this many entries: a schema shared by every operation (a common error)
// would otherwise list every operation for every resource, more than a reader or a page can take.
inline constexpr std::size_t kMaxListedUsages = 3;
// Keeps the first kMaxListedUsages entries of the array `data["usages"]`; when there were more,
// "moreUsages" tells how many were left out.
void limitUsages(nlohmann::json& data);

}  // namespace corvane::openapi_generator::doc_html
