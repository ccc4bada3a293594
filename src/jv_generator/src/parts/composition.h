#pragma once

// The parts of schemas without a type that are built from other schemas.
//
// ChoicePart -- "oneOf" or "anyOf": one equal-chance choice among the branches, then the chosen
//   branch's sample. Where values stay minimal (depth limit, spent budget) a branch that nests
//   nothing (of type null, of scalar types only, or of enum values) is taken, without a draw, when
//   there is one (searched widely, one of them drawn). When several branches allow null, null
//   would match them all: the chosen branch is asked for another value. A branch without a value
//   gives way to the others, in order, each a redraw of the value's budget.
//   Searched widely, an object of one "oneOf" branch that others take too is set apart from them
//   (set_apart.h).
// BranchPart -- "allOf" without object branches: the sample of its first typed branch.
// DefinitionsPart -- a property that several "allOf" branches declare, not all as objects: the
//   sample of one definition that satisfies every definition. The definitions are tried in the
//   order given (the narrowest first), a few rounds; then each asked for a value other than null,
//   and the branches of those that choose among branches, each drawn directly (where values stay
//   minimal a definition draws the same value each time, null or the same branch, which another
//   definition may refuse). Each try after the first is a redraw of the value's budget. The last
//   sample stays when none fits, for the enclosing check to refuse (searched widely, the part has
//   no value then); a definition without a value gives way to the next, and when
//   the last try had none, the part has none.

#include <random>
#include <utility>
#include <vector>

#include "context.h"
#include "schema_facts.h"

namespace corvane::jv_generator {

class ChoicePart final : public GenBase {
 public:
  // At least one branch; `exclusive` for "oneOf", whose objects are set apart by the shapes of
  // `facts`.
  ChoicePart(std::vector<openapi::Schema const*> branches, bool exclusive, SchemaFacts& facts);
  bool generate(Context& context, jv::JV* out) override;

 private:
  // The branch to draw, and whether it was taken as the one that nests least.
  std::pair<openapi::Schema const*, bool> chosenBranch(Context& context);
  // The branch's value, set apart from the other branches where searched widely; false where it
  // has none.
  bool drawBranch(Context& context, openapi::Schema const* branch, bool minimal, jv::JV* out) const;
  // After `failed` had no value: draws the first other branch that has one; false, the failure
  // noted, when none has.
  bool drawAnotherBranch(Context& context, openapi::Schema const* failed, bool minimal,
                         jv::JV* out) const;

  std::vector<openapi::Schema const*> branches_;
  bool exclusive_;
  SchemaFacts& facts_;
  openapi::Schema const* flatBranch_ = nullptr;
  // The branches that nest nothing.
  std::vector<openapi::Schema const*> flatBranches_;
  bool nullIsAmbiguous_ = false;
  std::discrete_distribution<std::size_t> distribution_;
  std::discrete_distribution<std::size_t> flatDistribution_;
};

class DefinitionsPart final : public GenBase {
 public:
  // At least one definition; `branches`: those of the definitions that choose among branches.
  DefinitionsPart(std::vector<openapi::Schema const*> definitions,
                  std::vector<openapi::Schema const*> branches)
      : definitions_(std::move(definitions)), branches_(std::move(branches)) {}
  bool generate(Context& context, jv::JV* out) override;

 private:
  enum class Draw { Any, NonNull };
  struct Tries {
    bool first = true;
    // Whether the last try drew a value.
    bool drew = false;
  };
  // Draws the value from `schema` (a redraw unless it is the first try); whether it fits, or
  // no redraw was left: the search ends, with a value where `state.drew` says so, else with the
  // failure noted.
  bool tries(Context& context, openapi::Schema const* schema, Draw draw, jv::JV* out,
             Tries& state) const;
  bool satisfiesAll(Context& context, jv::JV const* value) const;

  std::vector<openapi::Schema const*> definitions_;
  std::vector<openapi::Schema const*> branches_;
};

class BranchPart final : public GenBase {
 public:
  explicit BranchPart(openapi::Schema const* branch) : branch_(branch) {}
  bool generate(Context& context, jv::JV* out) override;

 private:
  openapi::Schema const* branch_;
};

}  // namespace corvane::jv_generator
