#pragma once

// The sink of a comparison: the context hands it every change that survives the rules, in walk
// order; each kind keeps what it needs and all keep two statistics, the largest severity counted
// and one counter per severity. Members are public data, read and written by the context, the
// engine and the formatters.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "corvane/openapi_diff/change.h"

namespace corvane::openapi_diff {

class ChangeRun;

class Report {
 public:
  Report();
  virtual ~Report();

  // Called once per change, in the order the context emits them.
  virtual void add(Change const& change) = 0;
  // A run of changes in its place in that order: by default each of its changes is added.
  virtual void addRun(ChangeRun const& run);

  // Raises maxSeverity to `severity` when it is greater, then counts it. Only the four severities
  // have counters; anything else is a contract failure.
  void updateStats(ChangeSeverity severity);
  // The same for every change of a run.
  void updateStats(ChangeRun const& run);
  // The number of counted changes, in all or of one severity.
  unsigned count() const;
  unsigned count(ChangeSeverity severity) const;

  std::optional<std::string> sourcePath;
  std::optional<std::string> destPath;
  ChangeSeverity maxSeverity = ChangeSeverity::none;
  std::array<std::uint32_t, 4> counts{};
};

// The counter of a severity, by its number; anything but the four severities is a contract
// failure.
std::size_t severityCounter(ChangeSeverity severity);

}  // namespace corvane::openapi_diff
