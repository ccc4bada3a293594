#pragma once

// What the site's pages show of the model: a schema's type in words, its constraints as template
// data, an operation's effective security, and the named component schemas an operation uses.

#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace corvane::openapi {
class Operation;
class Schema;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

struct OperationSecurity {
  // True when the requirements are the document's, which the operation inherits.
  bool inherited = false;
  // Every scheme that any requirement names, with the union of its scopes.
  std::map<std::string, std::set<std::string>> requirements;
};

// Component name and schema, by name then pointer.
using ResourceSet = std::set<std::pair<std::string, openapi::Schema const*>>;

// "<any>", "<empty>", or the type words ("string or null", "array of integers(int32)").
std::string schemaTypeString(openapi::Schema const* schema, bool plural);
// Writes the schema's bounds, lengths, counts and allowed values that its types make relevant.
void collectRequirements(openapi::Schema const* schema, nlohmann::json& target);
OperationSecurity collectSecurityRequirements(openapi::Operation const* operation);
// Adds the component schemas reachable from the operation's parameters, body and responses.
void collectOperationResourceUsage(openapi::OperationInfo const& info, ResourceSet& resources);

}  // namespace corvane::openapi_generator::doc_html
