#include "schema_pair_walk.h"

#include <algorithm>
#include <functional>

#include "corvane/openapi/nesting_limit.h"

namespace corvane::openapi_diff {

namespace {

std::size_t combine(std::size_t seed, void const* pointer) {
  std::size_t const hash = std::hash<void const*>()(pointer);
  return seed ^ (hash + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

std::size_t SchemaPairWalk::PairHash::operator()(Pair const& pair) const noexcept {
  return combine(std::hash<void const*>()(pair.first), pair.second);
}

std::size_t SchemaPairWalk::PlaceHash::operator()(Place const& place) const noexcept {
  std::size_t const pair = PairHash()(place.pair);
  return combine(combine(pair, place.scopeObjects.first), place.scopeObjects.second);
}

bool SchemaPairWalk::needsComparing(Pair const& pair) {
  auto const found = depths_.find(pair);
  if (found != depths_.end()) {
    Step& current = path_.back();
    current.wayBack = std::min(current.wayBack, found->second);
    return false;
  }
  return unchanged_.count(pair) == 0;
}

SchemaPairWalk::Result const* SchemaPairWalk::replayableResult(Place const& place) const {
  auto const found = results_.find(place);
  if (found == results_.end()) return nullptr;
  // Comparing the pair again would check the depth of its deepest pair that differs.
  if (depth() + found->second.levels - 1 > openapi::kMaxSchemaNesting) return nullptr;
  return &found->second;
}

void SchemaPairWalk::replayed(Result const& result) {
  if (path_.empty()) return;
  Step& current = path_.back();
  current.levelsBelow = std::max(current.levelsBelow, result.levels);
}

void SchemaPairWalk::enter(Pair const& pair) {
  path_.push_back({pair});
  depths_.emplace(pair, path_.size());
}

std::optional<std::size_t> SchemaPairWalk::leave(bool differs) {
  Step const step = path_.back();
  depths_.erase(step.pair);
  path_.pop_back();
  // Led back to nothing above itself, a pair without a difference holds none wherever it is
  // reached; what it led back to no longer matters above it, as it is not entered again.
  if (!differs && step.wayBack > path_.size()) {
    unchanged_.insert(step.pair);
    return std::nullopt;
  }
  std::size_t const levels = step.levelsBelow + 1;
  if (!path_.empty()) {
    Step& enclosing = path_.back();
    enclosing.wayBack = std::min(enclosing.wayBack, step.wayBack);
    if (differs) enclosing.levelsBelow = std::max(enclosing.levelsBelow, levels);
  }
  if (!differs || step.wayBack != kNoWayBack) return std::nullopt;
  return levels;
}

void SchemaPairWalk::keep(Place const& place, Result const& result) {
  results_.insert_or_assign(place, result);
}

}  // namespace corvane::openapi_diff
