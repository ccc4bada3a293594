#include "schema_pair_walk.h"

#include <algorithm>
#include <functional>

namespace corvane::openapi_diff {

std::size_t SchemaPairWalk::PairHash::operator()(Pair const& pair) const noexcept {
  std::hash<openapi::Schema const*> const hash;
  std::size_t const first = hash(pair.first);
  return first ^ (hash(pair.second) + 0x9e3779b9ULL + (first << 6) + (first >> 2));
}

bool SchemaPairWalk::needsComparing(Pair const& pair) {
  auto const found = depths_.find(pair);
  if (found != depths_.end()) {
    wayBack_ = std::min(wayBack_, found->second);
    return false;
  }
  return unchanged_.count(pair) == 0;
}

void SchemaPairWalk::enter(Pair const& pair) {
  path_.push_back({pair, wayBack_});
  depths_.emplace(pair, path_.size());
  wayBack_ = kNoWayBack;
}

void SchemaPairWalk::leave(bool foundNothing) {
  Step const step = path_.back();
  // Led back to nothing above itself, the pair holds the same wherever it is reached.
  if (foundNothing && wayBack_ >= path_.size()) unchanged_.insert(step.pair);
  depths_.erase(step.pair);
  path_.pop_back();
  wayBack_ = std::min(wayBack_, step.enclosingWayBack);
}

}  // namespace corvane::openapi_diff
