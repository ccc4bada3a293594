#pragma once

// Compares two External Documentation objects: description, url. Keys externalDocumentation.*.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class ExternalDocumentation;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ExternalDocumentationDiff final : public NodeDiff {
 public:
  explicit ExternalDocumentationDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ExternalDocumentationDiff() override;

  void process(openapi::ExternalDocumentation const* source,
               openapi::ExternalDocumentation const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
