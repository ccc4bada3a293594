/*
 * Brackets one comparer call with the run's PairWalk. begin decides whether the comparer runs: it
 * emits the pair's own change and replays a kept result when it can. end hands what the comparer
 * recorded to the walk to keep. end is to be called only after begin returned true and the
 * comparer ran, since it measures against the difference count and record mark that begin takes.
 */
#include "pair_comparison.h"

#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi_diff {

namespace {

[[noreturn]] void throwNestingTooDeep(openapi::Node const* source, openapi::Node const* dest,
                                      Context const& context) {
  // The destination node names the error when there is one; a pair with no destination falls back
  // to its source.
  openapi::Node const* const stopped = dest != nullptr ? dest : source;
  openapi::OpenAPIReadResult const* const document = context.readResultOf(stopped);
  throw openapi::nestingTooDeepError(
      stopped, document != nullptr ? document->jsonPointer(stopped).value_or("") : "");
}

}  // namespace

PairComparison::PairComparison(Context& context, openapi::Node const* source,
                               openapi::Node const* dest, PairKind kind)
    : context_(context), place_{{source, dest}, {}}, kind_(kind) {}

bool PairComparison::begin() {
  auto const [source, dest] = place_.pair;
  if (source == nullptr && dest == nullptr) return false;
  PairWalk& walk = context_.pairWalk();
  // A recursive component leads back to a pair compared further up: what it holds is being
  // compared there already.
  if (!walk.needsComparing(place_.pair)) return false;
  // Kept results are keyed by place, so the scope objects must be filled in before the lookup.
  place_.scopeObjects = context_.openScopeObjects();
  if (PairWalk::Result const* const earlier = walk.replayableResult(place_)) {
    context_.emitSelf(source, dest);
    context_.replay(earlier->records);
    walk.replayed(*earlier);
    return false;
  }
  bool const schema = kind_ == PairKind::schema;
  if ((schema ? walk.schemaDepth() : walk.componentDepth()) > openapi::kMaxSchemaNesting) {
    throwNestingTooDeep(source, dest, context_);
  }
  differences_ = context_.differencesFound();
  context_.emitSelf(source, dest);
  // Taken after emitSelf, so the kept records leave out the pair's own change, which every replay
  // emits afresh.
  mark_ = context_.recordMark();
  walk.enter(place_.pair, schema);
  return true;
}

void PairComparison::end() {
  PairWalk& walk = context_.pairWalk();
  // The count was taken before emitSelf, so the pair's own change counts as a difference here.
  if (auto result = walk.leave(context_.differencesFound() != differences_)) {
    result->records = context_.shareRecords(mark_);
    walk.keep(place_, *result);
  }
}

}  // namespace corvane::openapi_diff
