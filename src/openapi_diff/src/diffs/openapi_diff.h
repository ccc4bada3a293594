#pragma once

// The root comparer: the version string, info, jsonSchemaDialect, servers, paths, webhooks,
// components, security, tags and externalDocs of two documents, each part in a plain scope of its
// openapi.* key, then the document's extensions. Runs with no scope open.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OpenAPI;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OpenAPIDiff final : public NodeDiff {
 public:
  explicit OpenAPIDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~OpenAPIDiff() override;

  // Both documents are present.
  void process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
