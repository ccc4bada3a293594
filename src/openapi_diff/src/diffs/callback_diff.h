#pragma once

// Compares two callbacks: path items matched by runtime expression, each in the named scope
// (callback, expression). Compared once per place, as every component is (see PairWalk): a
// callback that leads back to a pair of callbacks being compared further up (through a reference
// in one of its operations) is not entered again.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Callback;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class CallbackDiff final : public NodeDiff {
 public:
  explicit CallbackDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~CallbackDiff() override;

  void process(openapi::Callback const* source, openapi::Callback const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
