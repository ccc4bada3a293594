/*
 * Draws values for compositions. ChoicePart picks one branch of a "oneOf"/"anyOf" and falls back
 * to the others when that branch has no value. DefinitionsPart draws from overlapping definitions
 * until a sample satisfies all of them through context.matches. BranchPart hands over directly to
 * one schema. ChoicePart works out, at construction, the branch to take when values stay minimal
 * and its equal-chance distributions. DefinitionsPart's search shares one Tries state across its
 * phases, so only its very first try is free of a redraw.
 */
#include "parts/composition.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"
#include "parts/draw.h"
#include "set_apart.h"

namespace corvane::jv_generator {

ChoicePart::ChoicePart(std::vector<openapi::Schema const*> branches, bool exclusive,
                       SchemaFacts& facts)
    : branches_(std::move(branches)),
      exclusive_(exclusive),
      facts_(facts),
      distribution_(equalChance(branches_.size())) {
  // A branch nests nothing when it lists enum values, or has types of which none is object or
  // array; a typeless branch without enum counts as nesting.
  auto const nestsNothing = [](openapi::Schema const* branch) {
    if (!branch->enums().empty()) return true;
    return !branch->types().empty() && !branch->hasType(openapi::SchemaType::Object) &&
           !branch->hasType(openapi::SchemaType::Array);
  };
  auto const isNull = [](openapi::Schema const* branch) {
    return branch->hasType(openapi::SchemaType::Null);
  };
  // A null branch is preferred as the minimal one over other flat branches: [object, string, null]
  // gives null, while [object, string] gives string.
  auto found = std::find_if(branches_.begin(), branches_.end(), isNull);
  if (found == branches_.end())
    found = std::find_if(branches_.begin(), branches_.end(), nestsNothing);
  if (found != branches_.end()) flatBranch_ = *found;
  std::copy_if(branches_.begin(), branches_.end(), std::back_inserter(flatBranches_), nestsNothing);
  flatDistribution_ = equalChance(flatBranches_.size());
  // With more than one null branch, a null value would match several of them, so drawBranch asks
  // for a non-null value instead.
  nullIsAmbiguous_ = std::count_if(branches_.begin(), branches_.end(), isNull) > 1;
}

bool ChoicePart::generate(Context& context, jv::JV* out) {
  auto const [branch, minimal] = chosenBranch(context);
  if (drawBranch(context, branch, minimal, out)) return true;
  // A single branch has nothing to fall back to.
  if (branches_.size() == 1) return false;
  return drawAnotherBranch(context, branch, minimal, out);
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

bool ChoicePart::drawBranch(Context& context, openapi::Schema const* branch, bool minimal,
                            jv::JV* out) const {
  // A minimal draw ignores nullIsAmbiguous_ and avoidsNull, so the flat branch may still give
  // null.
  bool const drawn = !minimal && (nullIsAmbiguous_ || context.avoidsNull())
                         ? context.generateNonNull(branch, out)
                         : context.generate(branch, out);
  // Only a successful "oneOf" draw in a wide search is set apart from the other branches.
  if (drawn && exclusive_ && context.searchesWidely()) {
    setApart(context, facts_, branch, branches_, out);
  }
  return drawn;
}

bool ChoicePart::drawAnotherBranch(Context& context, openapi::Schema const* failed, bool minimal,
                                   jv::JV* out) const {
  // The predicate skips the branch that already failed; every other branch is tried through
  // drawBranch with the same minimal flag, and success means one of them drew a value.
  return drawAnotherAlternative(
             context, out, branches_.size(),
             [&](std::size_t index) { return branches_[index] == failed; },
             [&](std::size_t index) { return drawBranch(context, branches_[index], minimal, out); })
      .has_value();
}

namespace {

// Rounds over all definitions: a definition's sample is drawn anew each round.
constexpr int kDefinitionRounds = 3;

}  // namespace

bool DefinitionsPart::generate(Context& context, jv::JV* out) {
  // One state for all three phases, so the first-try exemption from a redraw is used only once.
  Tries state;
  for (int round = 0; round < kDefinitionRounds; ++round) {
    for (openapi::Schema const* definition : definitions_) {
      // A true result ends the search, either on a fit or because redraws ran out; state.drew then
      // says whether a value stands.
      if (tries(context, definition, Draw::Any, out, state)) return state.drew;
    }
  }
  for (openapi::Schema const* definition : definitions_) {
    if (tries(context, definition, Draw::NonNull, out, state)) return state.drew;
  }
  // Last phase: the branches of choosing definitions are drawn directly, bypassing their choice.
  for (openapi::Schema const* branch : branches_) {
    if (tries(context, branch, Draw::Any, out, state)) return state.drew;
  }
  // Searched widely, a property that no definition's value fits has none.
  if (!state.drew || context.searchesWidely()) {
    return context.noValue("No sample value satisfies the schema");
  }
  return true;
}

bool DefinitionsPart::tries(Context& context, openapi::Schema const* schema, Draw draw, jv::JV* out,
                            Tries& state) const {
  // Each definition may hold such properties again: without the shared budget the tries would
  // multiply with every level. Out of redraws, the value stays as it is.
  if (!std::exchange(state.first, false) && !context.takeRedraw()) {
    if (!state.drew || context.searchesWidely()) {
      state.drew = context.noValue("No sample value satisfies the schema");
    }
    return true;
  }
  // The previous try's sample is discarded before the next is drawn into the same value.
  context.discard(out);
  // A definition without a value: the next one, then.
  state.drew =
      draw == Draw::NonNull ? context.generateNonNull(schema, out) : context.generate(schema, out);
  // False sends the caller to the next schema, both when the draw had no value and when the value
  // fails some definition; in the latter case state.drew stays true, so the last sample can stand.
  return state.drew && satisfiesAll(context, out);
}

bool DefinitionsPart::satisfiesAll(Context& context, jv::JV const* value) const {
  // Checks every definition, including the one drawn from; all_of stops at the first refusal.
  return std::all_of(
      definitions_.begin(), definitions_.end(),
      [&](openapi::Schema const* definition) { return context.matches(definition, value); });
}

bool BranchPart::generate(Context& context, jv::JV* out) { return context.generate(branch_, out); }

}  // namespace corvane::jv_generator
