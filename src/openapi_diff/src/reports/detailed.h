#pragma once

// Keeps every change received, in arrival order (duplicates too), and counts each. A run of changes
// that a comparison shares stays one run here: the report copies it once, with the runs inside it,
// however many places it stands for, so a report whose changes grow with the number of paths
// through the documents' references costs no more than its distinct runs. Formatters list its
// changes walking those runs, up to `listLimit`; the statistics count every change.

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "report.h"

namespace corvane::openapi_diff {

class DetailedReport final : public Report {
 public:
  // At this many changes the listing is at most some 34 MB of JSON, written in under a second; the
  // largest detailed report between the real documents we compare lists about half as many.
  static constexpr std::uint64_t kListLimit = 200'000;

  ~DetailedReport() override;
  void add(Change const& change) override;
  void addRun(ChangeRun const& run) override;

  // Calls `visit` with each change in arrival order, a run's changes in its place, and stops after
  // `listLimit` changes.
  void forEachListedChange(std::function<void(Change const&)> const& visit) const;
  // The changes received past `listLimit`. When the changes received are more than a 64-bit
  // counter holds, this counts from that counter's largest value and `unlistedCountIsExact` is
  // false.
  std::uint64_t unlistedCount() const;
  bool unlistedCountIsExact() const;

  // How many changes the formatters list.
  std::uint64_t listLimit = kListLimit;

 private:
  struct Run;
  using Entry = std::variant<Change, Run const*>;
  // A run as the report keeps it, with the number of changes it stands for (saturating).
  struct Run {
    std::vector<Entry> entries;
    std::uint64_t changeCount = 0;
  };
  using KeptRuns = std::unordered_map<ChangeRun const*, Run const*>;

  // The copy of `run` and of each run inside it, innermost first: the copy kept earlier when it
  // holds the same entries, else a new one.
  Run const& keep(ChangeRun const& run);
  Run const* keptEarlier(ChangeRun const& run, KeptRuns const& settled) const;
  Run const& copy(ChangeRun const& run, KeptRuns const& settled);

  std::vector<Entry> entries_;
  std::deque<Run> runs_;
  // The last copy of each run received, by the run's address. The comparison hands the report the
  // same runs again and again; but its runs die with its context, and a differ's report takes the
  // changes of several comparisons, so an address found again counts only with the same entries.
  KeptRuns kept_;
  std::uint64_t changeCount_ = 0;
};

}  // namespace corvane::openapi_diff
