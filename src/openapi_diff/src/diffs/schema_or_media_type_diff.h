#pragma once

// Compares two schema-or-content holders of parameters and headers: the schema in a plain scope
// of the schema key, the single content entry in a named scope of the content key (a renamed
// media type is one added and one removed). No self change, no extensions.

#include "corvane/openapi_diff/config_key.h"
#include "diffs/node_diff.h"

namespace corvane::openapi {
class SchemaOrMediaType;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SchemaOrMediaTypeDiff final : public NodeDiff {
 public:
  SchemaOrMediaTypeDiff(NodeDiff* parent, ConfigKey schemaKey, ConfigKey contentKey)
      : NodeDiff(parent), schemaKey_(schemaKey), contentKey_(contentKey) {}
  ~SchemaOrMediaTypeDiff() override;

  // Owners passed along as for ExamplesDiff.
  void process(openapi::Node const* sourceOwner, openapi::SchemaOrMediaType const* source,
               openapi::Node const* destOwner, openapi::SchemaOrMediaType const* dest,
               Context& context);

 private:
  ConfigKey schemaKey_;
  ConfigKey contentKey_;
};

}  // namespace corvane::openapi_diff
