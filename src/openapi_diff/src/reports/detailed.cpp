#include "reports/detailed.h"

namespace corvane::openapi_diff {

DetailedReport::~DetailedReport() = default;

void DetailedReport::add(Change const& change) {
  changes.push_back(change);
  updateStats(change.severity);
}

}  // namespace corvane::openapi_diff
