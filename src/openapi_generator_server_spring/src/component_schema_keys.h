#pragma once

// The key under which a schema is stored among the component schemas, looked up in an index made
// once per components object: names are asked for every schema a document types, and a search of
// the components for each made large documents quadratic.

#include <optional>
#include <string>
#include <unordered_map>

namespace corvane::openapi {
class Components;
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class ComponentSchemaKeys {
 public:
  // The first key, in key order, that holds exactly this node; none for a null components object
  // or node.
  std::optional<std::string> keyOf(openapi::Components const* components,
                                   openapi::Node const* node);

 private:
  openapi::Components const* indexed_ = nullptr;
  std::unordered_map<openapi::Node const*, std::string> keys_;
};

}  // namespace corvane::openapi_generator::server_spring
