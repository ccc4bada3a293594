#pragma once

// The pairs of schemas one diff run is comparing and has compared. A recursive schema leads back to
// a pair the current descent is inside; that pair is not entered again, and the walk notes how far
// up it was. A pair whose comparison found no difference, and whose result did not hang on a pair
// above it, is remembered: wherever else it is reached it would find nothing either, so it is not
// compared again. A pair that differs is compared at every place it is reached, as each place
// reports it.

#include <cstddef>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SchemaPairWalk {
 public:
  // Source and destination schema; either may be null.
  using Pair = std::pair<openapi::Schema const*, openapi::Schema const*>;

  // False for a pair the descent is inside (noted as a way back up) or known to hold no difference.
  bool needsComparing(Pair const& pair);
  // How many pairs the descent is inside.
  std::size_t depth() const { return path_.size(); }
  // Bracket the comparison of a pair that needs it; `foundNothing` tells that it recorded no
  // difference. A comparison that throws ends the run, and the walk with it.
  void enter(Pair const& pair);
  void leave(bool foundNothing);

 private:
  struct PairHash {
    std::size_t operator()(Pair const& pair) const noexcept;
  };
  struct Step {
    Pair pair;
    // What the enclosing comparison had noted before this one began.
    std::size_t enclosingWayBack;
  };
  static constexpr std::size_t kNoWayBack = std::numeric_limits<std::size_t>::max();

  std::vector<Step> path_;
  // The depth (1 for the outermost) of each pair on the path.
  std::unordered_map<Pair, std::size_t, PairHash> depths_;
  std::unordered_set<Pair, PairHash> unchanged_;
  // The smallest depth the comparison running now has led back to.
  std::size_t wayBack_ = kNoWayBack;
};

}  // namespace corvane::openapi_diff
