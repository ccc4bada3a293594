#pragma once

// EnumPart -- schemas with enum values: one equal-chance choice among the values (no engine step
// for one value), written as a deep copy whatever its kind. For a typed schema the factory hands
// over only the values of its types.

#include <random>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

class EnumPart final : public GenBase {
 public:
  // The values stay the schema's. Throws openapi::NodeError "Schema must have at least one enum
  // value" (without a node) for none.
  explicit EnumPart(std::vector<jv::JV const*> values);
  bool generate(Context& context, jv::JV* out) override;

 private:
  std::vector<jv::JV const*> values_;
  std::discrete_distribution<std::size_t> distribution_;
};

}  // namespace corvane::jv_generator
