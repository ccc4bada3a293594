#pragma once

// Compares two licenses: name, identifier, url. Keys license.*.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class License;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class LicenseDiff final : public NodeDiff {
 public:
  explicit LicenseDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~LicenseDiff() override;

  void process(openapi::License const* source, openapi::License const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
