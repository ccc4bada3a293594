#pragma once

// NullPart -- null, for null schemas and the null alternative of several types.
// TruthyPart -- the integer 42, where a schema allows anything or says nothing of the type.

#include "context.h"

namespace corvane::jv_generator {

class NullPart final : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) override;
};

class TruthyPart final : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) override;
};

}  // namespace corvane::jv_generator
