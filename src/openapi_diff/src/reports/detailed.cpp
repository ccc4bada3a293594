/*
 * Stores each single change, or a pointer to a deduplicated copy of each run, in arrival order,
 * and keeps a saturating total of the changes they stand for. `addRun` hands the run to `keep`,
 * which copies its nested runs innermost first. Where an earlier copy under the same address still
 * holds the same entries, that copy is reused, so a shared run is stored once.
 * `forEachListedChange` then walks those copies depth first with an explicit stack and stops at
 * `listLimit`, while `unlistedCount` subtracts the limit from the total.
 */
#include "reports/detailed.h"

#include <cstddef>
#include <limits>

#include "change_run.h"

namespace corvane::openapi_diff {

namespace {

// The saturation ceiling: a total that reaches it may have lost changes.
constexpr std::uint64_t kCountLimit = std::numeric_limits<std::uint64_t>::max();

// Changes along every path through n references that each name the next twice number 2^n.
std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
  // Checking b against the room left avoids wrapping: with a one below the limit and b = 5 the
  // result is the limit, not 3.
  return b > kCountLimit - a ? kCountLimit : a + b;
}

}  // namespace

DetailedReport::~DetailedReport() = default;

void DetailedReport::add(Change const& change) {
  entries_.emplace_back(change);
  changeCount_ = saturatingSum(changeCount_, 1);
  updateStats(change.severity);
}

void DetailedReport::addRun(ChangeRun const& run) {
  Run const& kept = keep(run);
  entries_.emplace_back(&kept);
  changeCount_ = saturatingSum(changeCount_, kept.changeCount);
  updateStats(run);
}

// Without recursion: runs nest as deep as the references they were recorded through.
DetailedReport::Run const& DetailedReport::keep(ChangeRun const& run) {
  // `settled` maps each run finished during this call to its kept copy; `pending` is the stack of
  // runs still to settle.
  KeptRuns settled;
  std::vector<ChangeRun const*> pending{&run};
  while (!pending.empty()) {
    ChangeRun const* const next = pending.back();
    if (settled.contains(next)) {
      pending.pop_back();
      continue;
    }
    // A run is copied only after every run inside it is settled. If any inner run was pushed, the
    // loop settles those first and meets this run again later.
    std::size_t const waiting = pending.size();
    for (ChangeRun::Entry const& entry : next->entries()) {
      auto const* inner = std::get_if<ChangeRun const*>(&entry);
      if (inner != nullptr && !settled.contains(*inner)) pending.push_back(*inner);
    }
    if (pending.size() != waiting) continue;
    pending.pop_back();
    // The earlier copy under this address is reused when its entries still match; otherwise a new
    // copy becomes the one remembered for the address.
    Run const* kept = keptEarlier(*next, settled);
    if (kept == nullptr) kept = kept_.insert_or_assign(next, &copy(*next, settled)).first->second;
    settled.emplace(next, kept);
  }
  return *settled.at(&run);
}

DetailedReport::Run const* DetailedReport::keptEarlier(ChangeRun const& run,
                                                       KeptRuns const& settled) const {
  auto const earlier = kept_.find(&run);
  if (earlier == kept_.end()) return nullptr;
  std::vector<Entry> const& copied = earlier->second->entries;
  // A different entry count means the address now names another run.
  if (copied.size() != run.entries().size()) return nullptr;
  auto const holdsTheSame = [&](Entry const& kept, ChangeRun::Entry const& entry) {
    if (auto const* change = std::get_if<Change>(&entry)) {
      auto const* keptChange = std::get_if<Change>(&kept);
      return keptChange != nullptr && *keptChange == *change;
    }
    auto const* keptRun = std::get_if<Run const*>(&kept);
    // Inner runs match by identity: the earlier copy must point at the very copy settled for that
    // inner run in this call.
    return keptRun != nullptr && *keptRun == settled.at(std::get<ChangeRun const*>(entry));
  };
  for (std::size_t i = 0; i < copied.size(); ++i) {
    if (!holdsTheSame(copied[i], run.entries()[i])) return nullptr;
  }
  return earlier->second;
}

DetailedReport::Run const& DetailedReport::copy(ChangeRun const& run, KeptRuns const& settled) {
  // A deque keeps earlier copies at their addresses as new ones are added, so the pointers in
  // entries stay valid.
  Run& copied = runs_.emplace_back();
  copied.entries.reserve(run.entries().size());
  for (ChangeRun::Entry const& entry : run.entries()) {
    if (auto const* change = std::get_if<Change>(&entry)) {
      copied.entries.emplace_back(*change);
      copied.changeCount = saturatingSum(copied.changeCount, 1);
    } else {
      Run const* inner = settled.at(std::get<ChangeRun const*>(entry));
      copied.entries.emplace_back(inner);
      // A nested run adds all the changes it stands for, not one.
      copied.changeCount = saturatingSum(copied.changeCount, inner->changeCount);
    }
  }
  return copied;
}

void DetailedReport::forEachListedChange(std::function<void(Change const&)> const& visit) const {
  // The entry lists being walked, outermost first, each with the index of its next entry.
  struct Place {
    std::vector<Entry> const* entries;
    std::size_t next;
  };
  std::vector<Place> walk{{&entries_, 0}};
  // Counts only changes; descending into a run uses none of the limit.
  std::uint64_t left = listLimit;
  while (left > 0 && !walk.empty()) {
    Place& place = walk.back();
    if (place.next == place.entries->size()) {
      walk.pop_back();
      continue;
    }
    Entry const& entry = (*place.entries)[place.next++];
    if (auto const* change = std::get_if<Change>(&entry)) {
      visit(*change);
      --left;
    } else {
      // This list's index was already advanced, so when the run's list is exhausted and popped,
      // the walk resumes after the run.
      walk.push_back({&std::get<Run const*>(entry)->entries, 0});
    }
  }
}

std::uint64_t DetailedReport::unlistedCount() const {
  // For example, 250,000 changes with the default limit leave 50,000 unlisted; at or under the
  // limit the result is zero.
  return changeCount_ > listLimit ? changeCount_ - listLimit : 0;
}

// A total exactly at the ceiling is reported as inexact even if no change was dropped.
bool DetailedReport::unlistedCountIsExact() const { return changeCount_ != kCountLimit; }

}  // namespace corvane::openapi_diff
