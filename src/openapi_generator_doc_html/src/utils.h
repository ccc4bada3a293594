#pragma once

// What the site's pages show of the document model: a schema's constraints, an operation's
// effective security and the component schemas an operation uses. They only read the model and
// never fail on a document. A schema's type in words and the operations that use a schema are
// worked out once per run (schema_type_texts.h, schema_usages.h).

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "component_index.h"
#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi {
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

using ResourceSet = std::set<std::pair<std::string, openapi::Schema const*>>;
// The name of each component schema of a document, by schema.

// Writes the bounds, lengths, counts and enum values the schema sets into `target` (an object,
// or null which becomes one); other members stay.
void collectRequirements(openapi::Schema const* schema, nlohmann::json& target);
OperationSecurity collectSecurityRequirements(openapi::Operation const* operation);
// Adds the named component schemas (of `components`, the operation's document's) reachable from
// the operation's parameters, request body and response contents.
void collectOperationResourceUsage(openapi::OperationInfo const& info,
                                   ComponentIndex const& components, ResourceSet& resources);

// Usage lists show at most this many entries: a schema shared by every operation (a common error)
// would otherwise list every operation for every resource, more than a reader or a page can take.
inline constexpr std::size_t kMaxListedUsages = 3;
// Callers add the entries of `data["usages"]` for the first kMaxListedUsages usages only; when
// there are more of the `total`, "moreUsages" tells how many were left out.
void noteMoreUsages(nlohmann::json& data, std::size_t total);

}  // namespace corvane::openapi_generator::doc_html
