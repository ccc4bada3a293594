#include "parts/composition.h"

#include "parts/draw.h"

namespace corvane::jv_generator {

ChoicePart::ChoicePart(std::vector<openapi::Schema const*> branches)
    : branches_(std::move(branches)), distribution_(equalChance(branches_.size())) {}

void ChoicePart::generate(Context& context, jv::JV* out) {
  context.generate(branches_[distribution_(context.random())], out);
}

void BranchPart::generate(Context& context, jv::JV* out) { context.generate(branch_, out); }

}  // namespace corvane::jv_generator
