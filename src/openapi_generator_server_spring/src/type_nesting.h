#pragma once

// How deep the Java type and the validation annotations of a schema reach: a list's type nests
// its items' type, and the annotations fold in every "allOf" entry, references followed. Each
// schema's depth is worked out once, without recursion, so a chain of schemas that each refer to
// the next costs one step per link; the schemas being walked are kept in a set, and one met again
// there (a cycle) adds no depth, as the typing stops where it meets a schema it is in.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

namespace corvane::openapi {
class Node;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class TypeNesting {
 public:
  using PointerFunc = std::function<std::string(openapi::Node const*)>;

  // Throws openapi::nestingTooDeepError at the schema more than kMaxSchemaNesting levels below
  // `schema`, named by `pointer`.
  void check(openapi::Schema const* schema, PointerFunc const& pointer);

 private:
  struct Depth {
    std::size_t levels = 0;
    // The first of the schemas one level below that reach `levels`.
    openapi::Schema const* deepest = nullptr;
  };

  Depth const& depthOf(openapi::Schema const* schema);

  std::unordered_map<openapi::Schema const*, Depth> depths_;
};

}  // namespace corvane::openapi_generator::server_spring
