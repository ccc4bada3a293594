#pragma once

// Compares the vendor extensions of two objects by name: added (in name order), removed, then
// those whose values differ deeply. Each change is judged by the extension rule for the node's
// kind and the extension's name.

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class Context;

class ExtensionsDiff {
 public:
  void process(openapi::Node const* source, openapi::Node const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
