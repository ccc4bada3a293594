#pragma once

// The pairs of components (schemas, responses, parameters, headers, callbacks, path items, ...)
// that one diff run is comparing and has compared. A pair that the current descent is inside is
// not entered again where it is reached: it records nothing there, so recursive components end.
// Every other pair is compared once in each enclosing scope objects (which place its property
// changes), and what it recorded is replayed wherever it is reached again under the same ones, so
// the work grows with the pairs and the places they are reached at, not with the ways there.
//
// A pair whose comparison led back to no pair above it records the same wherever it is reached
// from outside the cycles it is on: it is replayed there and, when it found no difference, not
// compared again anywhere. Reached with a pair of its cycles above it, it is compared again, as the
// cycle then ends elsewhere. A pair whose comparison led back to pairs above it hangs on the
// outermost of them and, once that one is done, on what that one hung on: in the end on the pair
// its family of cycles was entered from. While that pair is still being compared, the pair is
// replayed at the same place as it was first compared there, whatever pairs of the family are
// above it now (comparing it again could go further round the family). So inside a family a pair
// is compared once per place for each pair the family is entered from, however the ways round it
// multiply; a ring of n pairs entered from each of them costs n^2 comparisons.
//
// Schema pairs count toward the nesting limit, and so, apart, do the pairs of other components. A
// replay stands for going down as many levels of pairs of each kind that differ as the comparison
// went through; where that would pass a limit, the pair is compared again, so that the comparison
// stops where it would have.

#include <cstddef>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "context.h"

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class PairWalk {
 public:
  // Source and destination object; either may be null.
  using Pair = std::pair<openapi::Node const*, openapi::Node const*>;
  // Levels of schema pairs and of the pairs of other components.
  struct Levels {
    std::size_t schemas = 0;
    std::size_t components = 0;
  };
  // A pair and the objects of the scope it is compared in.
  struct Place {
    Pair pair;
    std::pair<openapi::Node const*, openapi::Node const*> scopeObjects;
    friend bool operator==(Place const&, Place const&) = default;
  };
  // What a pair's comparison recorded after the pair's own change; how many levels of schema
  // pairs, and of other pairs, that differ it went down, its own included; and what it hangs on.
  struct Result {
    Context::Records records;
    Levels levels;
    // The depth (1 for the outermost pair) and number of the outermost pair above it that the
    // comparison led back to; 0 when it led back to none.
    std::size_t rootDepth = 0;
    std::size_t rootNumber = 0;
    // The family of cycles it is on, when it led back to itself; 0 when it is on none.
    std::size_t family = 0;
  };

  // False for a pair the descent is inside (noted as a way back up) or known to hold no
  // difference.
  bool needsComparing(Pair const& pair);
  // The kept result of the pair at that place, unless replaying it here would record something
  // else or pass the nesting limit; null when there is none to replay.
  Result const* replayableResult(Place const& place) const;
  // Notes that a kept result was replayed in the comparison running now.
  void replayed(Result const& result);
  // How many schema pairs the descent is inside. Schemas hold nothing but schemas, so they are the
  // last pairs of the descent.
  std::size_t schemaDepth() const { return schemaDepth_; }
  // How many pairs of other components the descent is inside.
  std::size_t componentDepth() const { return path_.size() - schemaDepth_; }
  // Bracket the comparison of a pair that needs it; `differs` tells that it recorded a difference,
  // its own change included. Leaving gives what to keep of the pair's result, all but the records;
  // nothing for a pair that holds no difference wherever it is reached. A comparison that throws
  // ends the run, and the walk with it.
  void enter(Pair const& pair, bool schema);
  std::optional<Result> leave(bool differs);
  void keep(Place const& place, Result const& result);

 private:
  struct PairHash {
    std::size_t operator()(Pair const& pair) const noexcept;
  };
  struct PlaceHash {
    std::size_t operator()(Place const& place) const noexcept;
  };
  static constexpr std::size_t kNoWayBack = std::numeric_limits<std::size_t>::max();
  struct Step {
    Pair pair;
    bool schema;
    // Tells this comparison of the pair from the others.
    std::size_t number;
    // Where the pairs compared since this one entered start among those not yet settled.
    std::size_t firstUnsettled;
    // The smallest depth that the comparison has led back to.
    std::size_t wayBack = kNoWayBack;
    // The most levels of pairs that differ found below it.
    Levels levelsBelow;
  };

  // Where a pair that hangs on pairs above it is left when it is done: at the outermost pair it
  // led back to, on which what hung on it hangs from then on.
  struct Handover {
    std::size_t depth = 0;
    std::size_t number = 0;
  };

  std::size_t rootDepthHere(Result const& result) const;
  bool holdsHere(Result const& result) const;
  void leadsBackTo(std::size_t depth);
  std::size_t settle(std::size_t first);

  std::vector<Step> path_;
  std::size_t schemaDepth_ = 0;
  std::size_t comparisons_ = 0;
  // One per comparison, by its number.
  std::vector<Handover> handovers_{Handover{}};
  // The depth of each pair on the path.
  std::unordered_map<Pair, std::size_t, PairHash> depths_;
  // Pairs compared whose family is not known yet: those of the pairs still being compared.
  std::vector<Pair> unsettled_;
  // The family of cycles each pair was found on (numbered from 1), and how many pairs of each the
  // descent is inside.
  std::unordered_map<Pair, std::size_t, PairHash> families_;
  std::vector<std::size_t> familiesOnPath_{0};
  std::unordered_set<Pair, PairHash> unchanged_;
  std::unordered_map<Place, Result, PlaceHash> results_;
};

}  // namespace corvane::openapi_diff
