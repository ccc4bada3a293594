#pragma once

// The pairs of schemas one diff run is comparing and has compared. A recursive schema leads back to
// a pair the current descent is inside; that pair is not entered again, and the walk notes how far
// up it was. A pair whose comparison found no difference, and whose result did not hang on a pair
// above it, is remembered: wherever else it is reached it would find nothing either, so it is not
// compared again.
//
// A pair that differs is reported at every place it is reached. When its comparison led back to no
// pair on the path (leaving aside what it met inside pairs found to hold nothing), it is on no
// cycle, and comparing it again under the same enclosing objects (which place its property
// changes) records the same: its records are kept and replayed there instead. A replay stands for
// going down as many levels as the comparison went through pairs that differ; where that would
// pass the nesting limit, the pair is compared again, so that the comparison stops where it would
// have.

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
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SchemaPairWalk {
 public:
  // Source and destination schema; either may be null.
  using Pair = std::pair<openapi::Schema const*, openapi::Schema const*>;
  // A pair and the objects of the scope it is compared in.
  struct Place {
    Pair pair;
    std::pair<openapi::Node const*, openapi::Node const*> scopeObjects;
    friend bool operator==(Place const&, Place const&) = default;
  };
  // What a pair's comparison recorded after the pair's own change, and how many levels of pairs
  // that differ it went down, its own included.
  struct Result {
    Context::Records records;
    std::size_t levels;
  };

  // False for a pair the descent is inside (noted as a way back up) or known to hold no difference.
  bool needsComparing(Pair const& pair);
  // The kept result of the pair at that place, unless replaying it here would pass the nesting
  // limit; null when there is none to replay.
  Result const* replayableResult(Place const& place) const;
  // Notes that a kept result was replayed in the comparison running now.
  void replayed(Result const& result);
  // How many pairs the descent is inside.
  std::size_t depth() const { return path_.size(); }
  // Bracket the comparison of a pair that needs it; `differs` tells that it recorded a difference,
  // its own change included. Leaving gives the levels of the pair's result when that result holds
  // wherever the pair is reached, so that the caller may keep it. A comparison that throws ends
  // the run, and the walk with it.
  void enter(Pair const& pair);
  std::optional<std::size_t> leave(bool differs);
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
    // The smallest depth (1 for the outermost pair) that the comparison has led back to.
    std::size_t wayBack = kNoWayBack;
    // The most levels of pairs that differ found below it.
    std::size_t levelsBelow = 0;
  };

  std::vector<Step> path_;
  // The depth of each pair on the path.
  std::unordered_map<Pair, std::size_t, PairHash> depths_;
  std::unordered_set<Pair, PairHash> unchanged_;
  std::unordered_map<Place, Result, PlaceHash> results_;
};

}  // namespace corvane::openapi_diff
