#include "reports/status.h"

namespace corvane::openapi_diff {

StatusReport::~StatusReport() = default;

void StatusReport::add(Change const& change) { updateStats(change.severity); }

}  // namespace corvane::openapi_diff
