/*
 * Implements the Report base. By default addRun flattens a run, adding its changes and recursing
 * into nested runs in entry order. The statistics helpers keep maxSeverity and the four
 * per-severity counters in step.
 */
#include "report.h"

#include <algorithm>
#include <variant>

#include "change_run.h"
#include "corvane/foundation/assert.h"

namespace corvane::openapi_diff {

Report::Report() = default;

Report::~Report() = default;

void Report::addRun(ChangeRun const& run) {
  for (ChangeRun::Entry const& entry : run.entries()) {
    if (auto const* change = std::get_if<Change>(&entry)) {
      add(*change);
    } else {
      addRun(*std::get<ChangeRun const*>(entry));
    }
  }
}

void Report::updateStats(ChangeSeverity severity) {
  std::size_t const index = severityCounter(severity);
  if (severity > maxSeverity) maxSeverity = severity;
  ++counts[index];
}

void Report::updateStats(ChangeRun const& run) {
  maxSeverity = std::max(maxSeverity, run.largestSeverity());
  // Merges the run's counters index by index, so a run is counted without visiting its changes.
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] += run.severityCounts()[i];
}

unsigned Report::count() const { return counts[0] + counts[1] + counts[2] + counts[3]; }

unsigned Report::count(ChangeSeverity severity) const { return counts[severityCounter(severity)]; }

std::size_t severityCounter(ChangeSeverity severity) {
  auto const value = static_cast<std::int32_t>(severity);
  // Only numeric values 0 to 3 have a counter, and the value is the counter's index.
  if (value < 0 || value > 3)
    unreachable("Unsupported severity", "src/openapi_diff/src/report", __LINE__);
  return static_cast<std::size_t>(value);
}

}  // namespace corvane::openapi_diff
