#include "pair_walk.h"

#include <algorithm>
#include <functional>

#include "corvane/openapi/nesting_limit.h"

namespace corvane::openapi_diff {

namespace {

std::size_t combine(std::size_t seed, void const* pointer) {
  std::size_t const hash = std::hash<void const*>()(pointer);
  return seed ^ (hash + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

void keepDeepest(PairWalk::Levels& kept, PairWalk::Levels const& found) {
  kept.schemas = std::max(kept.schemas, found.schemas);
  kept.components = std::max(kept.components, found.components);
}

}  // namespace

std::size_t PairWalk::PairHash::operator()(Pair const& pair) const noexcept {
  return combine(std::hash<void const*>()(pair.first), pair.second);
}

std::size_t PairWalk::PlaceHash::operator()(Place const& place) const noexcept {
  std::size_t const pair = PairHash()(place.pair);
  return combine(combine(pair, place.scopeObjects.first), place.scopeObjects.second);
}

bool PairWalk::needsComparing(Pair const& pair) {
  auto const found = depths_.find(pair);
  if (found != depths_.end()) {
    leadsBackTo(found->second);
    return false;
  }
  return unchanged_.count(pair) == 0;
}

std::size_t PairWalk::rootDepthHere(Result const& result) const {
  Handover root{result.rootDepth, result.rootNumber};
  while (root.depth != 0) {
    if (root.depth <= path_.size() && path_[root.depth - 1].number == root.number) break;
    root = handovers_[root.number];
  }
  return root.depth;
}

bool PairWalk::holdsHere(Result const& result) const {
  if (result.rootDepth != 0) return rootDepthHere(result) != 0;
  return result.family == 0 || familiesOnPath_[result.family] == 0;
}

PairWalk::Result const* PairWalk::replayableResult(Place const& place) const {
  auto const found = results_.find(place);
  if (found == results_.end() || !holdsHere(found->second)) return nullptr;
  // Comparing the pair again would check the depth of its deepest pair of each kind that differs,
  // which it enters with that many pairs of its kind above it, less one.
  Levels const& levels = found->second.levels;
  if (schemaDepth_ + levels.schemas > openapi::kMaxSchemaNesting + 1 ||
      componentDepth() + levels.components > openapi::kMaxSchemaNesting + 1) {
    return nullptr;
  }
  return &found->second;
}

void PairWalk::replayed(Result const& result) {
  if (path_.empty()) return;
  keepDeepest(path_.back().levelsBelow, result.levels);
  if (result.rootDepth != 0) leadsBackTo(rootDepthHere(result));
}

void PairWalk::leadsBackTo(std::size_t depth) {
  Step& current = path_.back();
  current.wayBack = std::min(current.wayBack, depth);
}

void PairWalk::enter(Pair const& pair, bool schema) {
  path_.push_back({pair, schema, ++comparisons_, unsettled_.size(), kNoWayBack, Levels{}});
  handovers_.emplace_back();
  depths_.emplace(pair, path_.size());
  unsettled_.push_back(pair);
  if (schema) ++schemaDepth_;
  auto const found = families_.find(pair);
  if (found != families_.end()) ++familiesOnPath_[found->second];
}

std::optional<PairWalk::Result> PairWalk::leave(bool differs) {
  Step const step = path_.back();
  auto const found = families_.find(step.pair);
  if (found != families_.end()) --familiesOnPath_[found->second];
  depths_.erase(step.pair);
  path_.pop_back();
  if (step.schema) --schemaDepth_;
  std::size_t const depth = path_.size() + 1;
  Levels levels;
  if (differs) {
    levels = step.levelsBelow;
    ++(step.schema ? levels.schemas : levels.components);
  }
  if (!path_.empty()) {
    Step& enclosing = path_.back();
    enclosing.wayBack = std::min(enclosing.wayBack, step.wayBack);
    keepDeepest(enclosing.levelsBelow, levels);
  }
  if (step.wayBack < depth) {
    std::size_t const rootNumber = path_[step.wayBack - 1].number;
    handovers_[step.number] = {step.wayBack, rootNumber};
    return Result{{}, levels, step.wayBack, rootNumber, 0};
  }
  // Led back to nothing above itself, the pair records the same wherever it is reached from
  // outside its family of cycles; without a difference it holds none wherever it is reached, as
  // whatever it reaches holds none.
  std::size_t const family = step.wayBack == depth ? settle(step.firstUnsettled) : 0;
  unsettled_.resize(step.firstUnsettled);
  if (!differs) {
    unchanged_.insert(step.pair);
    return std::nullopt;
  }
  return Result{{}, levels, 0, 0, family};
}

std::size_t PairWalk::settle(std::size_t first) {
  // The pairs compared since the one that settles them entered are its family; one compared again,
  // under another pair of the family, keeps the number found before.
  std::size_t family = 0;
  for (std::size_t i = first; i < unsettled_.size() && family == 0; ++i) {
    auto const found = families_.find(unsettled_[i]);
    if (found != families_.end()) family = found->second;
  }
  if (family == 0) {
    family = familiesOnPath_.size();
    familiesOnPath_.push_back(0);
  }
  for (std::size_t i = first; i < unsettled_.size(); ++i)
    families_.insert_or_assign(unsettled_[i], family);
  return family;
}

void PairWalk::keep(Place const& place, Result const& result) {
  results_.insert_or_assign(place, result);
}

}  // namespace corvane::openapi_diff
