#include "parts/composition.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"
#include "no_value.h"
#include "parts/draw.h"
#include "set_apart.h"

namespace corvane::jv_generator {

ChoicePart::ChoicePart(std::vector<openapi::Schema const*> branches, bool exclusive)
    : branches_(std::move(branches)),
      exclusive_(exclusive),
      distribution_(equalChance(branches_.size())) {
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
  std::copy_if(branches_.begin(), branches_.end(), std::back_inserter(flatBranches_), nestsNothing);
  flatDistribution_ = equalChance(flatBranches_.size());
  nullIsAmbiguous_ = std::count_if(branches_.begin(), branches_.end(), isNull) > 1;
}

void ChoicePart::generate(Context& context, jv::JV* out) {
  auto [branch, minimal] = chosenBranch(context);
  try {
    drawBranch(context, branch, minimal, out);
  } catch (NoValueError const&) {
    if (branches_.size() == 1) throw;
    branch = drawAnotherBranch(context, branch, minimal, out);
  }
  if (exclusive_ && context.searchesWidely()) setApart(context, branch, branches_, out);
}

std::pair<openapi::Schema const*, bool> ChoicePart::chosenBranch(Context& context) {
  if (context.staysMinimal() && flatBranch_ != nullptr) {
    // The first such branch may be the one whose value the choice refuses (an integer that two
    // branches take): searched widely, any of them.
    if (!context.searchesWidely() || flatBranches_.size() < 2) return {flatBranch_, true};
    return {flatBranches_[flatDistribution_(context.random())], true};
  }
  return {branches_[distribution_(context.random())], false};
}

void ChoicePart::drawBranch(Context& context, openapi::Schema const* branch, bool minimal,
                            jv::JV* out) const {
  if (!minimal && (nullIsAmbiguous_ || context.avoidsNull())) {
    context.generateNonNull(branch, out);
  } else {
    context.generate(branch, out);
  }
}

openapi::Schema const* ChoicePart::drawAnotherBranch(Context& context,
                                                     openapi::Schema const* failed, bool minimal,
                                                     jv::JV* out) const {
  std::size_t const drawn = drawAnotherAlternative(
      context, out, branches_.size(), [&](std::size_t index) { return branches_[index] == failed; },
      [&](std::size_t index) { drawBranch(context, branches_[index], minimal, out); });
  return branches_[drawn];
}

namespace {

// Rounds over all definitions: a definition's sample is drawn anew each round.
constexpr int kDefinitionRounds = 3;

}  // namespace

void DefinitionsPart::generate(Context& context, jv::JV* out) {
  Tries state;
  for (int round = 0; round < kDefinitionRounds; ++round) {
    for (openapi::Schema const* definition : definitions_) {
      if (tries(context, definition, Draw::Any, out, state)) return;
    }
  }
  for (openapi::Schema const* definition : definitions_) {
    if (tries(context, definition, Draw::NonNull, out, state)) return;
  }
  for (openapi::Schema const* branch : branches_) {
    if (tries(context, branch, Draw::Any, out, state)) return;
  }
  // Searched widely, a property that no definition's value fits has none.
  if (!state.drew || context.searchesWidely()) {
    throw NoValueError("No sample value satisfies the schema", nullptr);
  }
}

bool DefinitionsPart::tries(Context& context, openapi::Schema const* schema, Draw draw, jv::JV* out,
                            Tries& state) const {
  // Each definition may hold such properties again: without the shared budget the tries would
  // multiply with every level. Out of redraws, the value stays as it is.
  if (!std::exchange(state.first, false) && !context.takeRedraw()) {
    if (!state.drew || context.searchesWidely()) {
      throw NoValueError("No sample value satisfies the schema", nullptr);
    }
    return true;
  }
  context.discard(out);
  state.drew = false;
  try {
    if (draw == Draw::NonNull) {
      context.generateNonNull(schema, out);
    } else {
      context.generate(schema, out);
    }
  } catch (NoValueError const&) {
    // A definition without a value: the next one, then.
    return false;
  }
  state.drew = true;
  return satisfiesAll(context, out);
}

bool DefinitionsPart::satisfiesAll(Context& context, jv::JV const* value) const {
  return std::all_of(
      definitions_.begin(), definitions_.end(),
      [&](openapi::Schema const* definition) { return context.matches(definition, value); });
}

void BranchPart::generate(Context& context, jv::JV* out) { context.generate(branch_, out); }

}  // namespace corvane::jv_generator
