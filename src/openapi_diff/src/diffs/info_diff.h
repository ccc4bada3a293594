#pragma once

// Compares the document's Info: title, summary, description, termsOfService, the contact and
// license (each in its own scope) and the version. Keys info.*.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Info;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class InfoDiff final : public NodeDiff {
 public:
  explicit InfoDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~InfoDiff() override;

  void process(openapi::Info const* source, openapi::Info const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
