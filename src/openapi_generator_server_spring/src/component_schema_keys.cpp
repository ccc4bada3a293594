#include "component_schema_keys.h"

#include "corvane/openapi/components.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {

std::optional<std::string> ComponentSchemaKeys::keyOf(openapi::Components const* components,
                                                      openapi::Node const* node) {
  if (components == nullptr || node == nullptr) return std::nullopt;
  if (components != indexed_) {
    keys_.clear();
    // In key order, so the first key that holds the node is kept.
    for (auto const& [key, stored] : components->schemas()) keys_.try_emplace(stored.get(), key);
    indexed_ = components;
  }
  auto const found = keys_.find(node);
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

}  // namespace corvane::openapi_generator::server_spring
