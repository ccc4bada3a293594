#pragma once

// Compares two Components objects: the ten maps in the order schemas, responses, parameters,
// examples, requestBodies, headers, securitySchemes, links, callbacks, pathItems, each in a plain
// scope of its components.* key with one named scope per entry (added, removed, kept), then the
// extensions. Parameters are one entry only when name and location agree, security schemes only
// when their type agrees; otherwise the new one is added and the old one removed.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Components;
class Parameter;
class SecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ComponentsDiff final : public NodeDiff {
 public:
  explicit ComponentsDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ComponentsDiff() override;

  // Both objects are present.
  void process(openapi::Components const* source, openapi::Components const* dest,
               Context& context);
  // One side may be null; two present ones share name and location.
  void processParameter(openapi::Parameter const* source, openapi::Parameter const* dest,
                        Context& context);
  // One side may be null; two present ones share the scheme type.
  void processSecurityScheme(openapi::SecurityScheme const* source,
                             openapi::SecurityScheme const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
