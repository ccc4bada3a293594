#include "parts/composition.h"

#include <algorithm>

#include "corvane/openapi/schema.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

ChoicePart::ChoicePart(std::vector<openapi::Schema const*> branches)
    : branches_(std::move(branches)), distribution_(equalChance(branches_.size())) {
  auto const nestsNothing = [](openapi::Schema const* branch) {
    if (!branch->enums().empty()) return true;
    return !branch->types().empty() && !branch->hasType(openapi::SchemaType::Object) &&
           !branch->hasType(openapi::SchemaType::Array);
  };
  auto const isNull = [](openapi::Schema const* branch) {
    return branch->hasType(openapi::SchemaType::Null);
  };
  auto found = std::find_if(branches_.begin(), branches_.end(), isNull);
  if (found == branches_.end())
    found = std::find_if(branches_.begin(), branches_.end(), nestsNothing);
  if (found != branches_.end()) flatBranch_ = *found;
  nullIsAmbiguous_ = std::count_if(branches_.begin(), branches_.end(), isNull) > 1;
}

void ChoicePart::generate(Context& context, jv::JV* out) {
  if (context.atDepthLimit() && flatBranch_ != nullptr) {
    context.generate(flatBranch_, out);
    return;
  }
  openapi::Schema const* const branch = branches_[distribution_(context.random())];
  if (nullIsAmbiguous_ || context.avoidsNull()) {
    context.generateNonNull(branch, out);
  } else {
    context.generate(branch, out);
  }
}

void BranchPart::generate(Context& context, jv::JV* out) { context.generate(branch_, out); }

}  // namespace corvane::jv_generator
