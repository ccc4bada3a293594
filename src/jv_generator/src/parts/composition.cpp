#include "parts/composition.h"

#include <algorithm>
#include <utility>

#include "corvane/jv/jv.h"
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
  if (context.staysMinimal() && flatBranch_ != nullptr) {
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

namespace {

// Rounds over all definitions: a definition's sample is drawn anew each round.
constexpr int kDefinitionRounds = 3;

}  // namespace

void DefinitionsPart::generate(Context& context, jv::JV* out) {
  bool first = true;
  for (int round = 0; round < kDefinitionRounds; ++round) {
    for (openapi::Schema const* definition : definitions_) {
      if (tries(context, definition, Draw::Any, out, first)) return;
    }
  }
  for (openapi::Schema const* definition : definitions_) {
    if (tries(context, definition, Draw::NonNull, out, first)) return;
  }
  for (openapi::Schema const* branch : branches_) {
    if (tries(context, branch, Draw::Any, out, first)) return;
  }
}

bool DefinitionsPart::tries(Context& context, openapi::Schema const* schema, Draw draw, jv::JV* out,
                            bool& first) const {
  // Each definition may hold such properties again: without the shared budget the tries would
  // multiply with every level. Out of redraws, the value stays as it is.
  if (!std::exchange(first, false) && !context.takeRedraw()) return true;
  context.discard(out);
  if (draw == Draw::NonNull) {
    context.generateNonNull(schema, out);
  } else {
    context.generate(schema, out);
  }
  return satisfiesAll(context, out);
}

bool DefinitionsPart::satisfiesAll(Context& context, jv::JV const* value) const {
  return std::all_of(
      definitions_.begin(), definitions_.end(),
      [&](openapi::Schema const* definition) { return context.matches(definition, value); });
}

void BranchPart::generate(Context& context, jv::JV* out) { context.generate(branch_, out); }

}  // namespace corvane::jv_generator
