#pragma once

// Runs a comparer on one pair of components through the run's pair walk (see PairWalk). The pair's
// own change is recorded in the open scope; then either what an earlier comparison at the same
// place recorded is replayed there, or the comparer records what the pair holds and that is kept
// for the places still to come. A pair the descent is inside, or one known to hold no difference,
// records nothing, and so does a pair of two nulls.

#include <cstddef>

#include "context.h"
#include "pair_walk.h"

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

// Schema pairs and the pairs of other components count toward the nesting limit apart: schemas
// hold nothing but schemas, so they are the last pairs of a descent.
enum class PairKind { schema, component };

class PairComparison {
 public:
  PairComparison(Context& context, openapi::Node const* source, openapi::Node const* dest,
                 PairKind kind);

  // True when the comparer is to run now. Throws openapi::NodeError at a pair one level past the
  // nesting limit of its kind.
  bool begin();
  // After the comparer ran.
  void end();

 private:
  Context& context_;
  PairWalk::Place place_;
  PairKind kind_;
  std::size_t differences_ = 0;
  Context::RecordMark mark_{};
};

// `compare` records what the pair holds after its own change.
template <typename Compare>
void compareOnce(Context& context, openapi::Node const* source, openapi::Node const* dest,
                 PairKind kind, Compare const& compare) {
  PairComparison comparison(context, source, dest, kind);
  if (!comparison.begin()) return;
  compare();
  comparison.end();
}

template <typename Compare>
void compareOnce(Context& context, openapi::Node const* source, openapi::Node const* dest,
                 Compare const& compare) {
  compareOnce(context, source, dest, PairKind::component, compare);
}

}  // namespace corvane::openapi_diff
