#pragma once

// BooleanPart -- one engine step: true when even, false when odd.
// TruePart, FalsePart -- a boolean schema whose enum allows only that value; no engine step.

#include "context.h"

namespace corvane::jv_generator {

class BooleanPart final : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) override;
};

class TruePart final : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) override;
};

class FalsePart final : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) override;
};

}  // namespace corvane::jv_generator
