#pragma once

// Compares two discriminators: propertyName and the mapping entries by value (one named scope
// per entry that differs, under discriminator.mapping).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Discriminator;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class DiscriminatorDiff final : public NodeDiff {
 public:
  explicit DiscriminatorDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~DiscriminatorDiff() override;

  void process(openapi::Discriminator const* source, openapi::Discriminator const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
