#pragma once

// The changes a detailed report lists, in one list, for tests that look at them one by one.

#include <vector>

#include "corvane/openapi_diff/change.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff::test {

inline std::vector<Change> listedChanges(DetailedReport const& report) {
  std::vector<Change> changes;
  report.forEachListedChange([&](Change const& change) { changes.push_back(change); });
  return changes;
}

}  // namespace corvane::openapi_diff::test
