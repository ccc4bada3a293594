#pragma once

// The part all security scheme kinds share: description and extensions. Records no self change;
// each kind's comparer calls it last.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class SecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SecuritySchemeDiff : public NodeDiff {
 public:
  explicit SecuritySchemeDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~SecuritySchemeDiff() override;

  void process(openapi::SecurityScheme const* source, openapi::SecurityScheme const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
