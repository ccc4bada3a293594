/*
 * Keeps one security requirement as a map from security scheme name to its list of scopes. A name
 * is added on its own only when the root of its node tree is an OpenAPI document whose components
 * hold a scheme of that name. The scope overload skips that check. Removing a name's last scope
 * removes the name too.
 */
#include "corvane/openapi/security_requirement.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"

namespace corvane::openapi {

SecurityRequirement::SecurityRequirement(Node* parent)
    : Node(parent, NodeType::SecurityRequirement) {}

SecurityRequirement::~SecurityRequirement() = default;

void SecurityRequirement::addItem(std::string const& name) {
  // The dynamic_cast gives null when the root is not an OpenAPI document, and that case throws
  // just as an unknown scheme does.
  auto const* document = dynamic_cast<OpenAPI const*>(root());
  if (document == nullptr || document->components()->securityScheme(name) == nullptr) {
    throw std::runtime_error("Security scheme not found: " + escapeControlCharacters(name));
  }
  // try_emplace leaves an existing name's scopes untouched; a new name gets an empty list.
  items_.try_emplace(name);
}

void SecurityRequirement::addItem(std::string const& name, std::string const& scope) {
  // operator[] creates the entry on first use, so no scheme check happens here, and a scope that
  // is already listed is stored again.
  items_[name].push_back(scope);
}

bool SecurityRequirement::hasItem(std::string const& name) const { return items_.count(name) != 0; }

bool SecurityRequirement::hasItem(std::string const& name, std::string const& scope) const {
  auto const found = items_.find(name);
  if (found == items_.end()) return false;
  auto const& scopes = found->second;
  return std::find(scopes.begin(), scopes.end(), scope) != scopes.end();
}

std::size_t SecurityRequirement::itemScopeCount(std::string const& name) const {
  // at() throws std::out_of_range for a name that is absent.
  return items_.at(name).size();
}

void SecurityRequirement::removeItem(std::string const& name) { items_.erase(name); }

void SecurityRequirement::removeItem(std::string const& name, std::string const& scope) {
  auto const found = items_.find(name);
  if (found == items_.end()) return;
  auto& scopes = found->second;
  auto const occurrence = std::find(scopes.begin(), scopes.end(), scope);
  if (occurrence != scopes.end()) scopes.erase(occurrence);
  // The name is erased even when the scope was not found, as long as its list is empty, for
  // example a name added without scopes.
  if (scopes.empty()) items_.erase(found);
}

}  // namespace corvane::openapi
