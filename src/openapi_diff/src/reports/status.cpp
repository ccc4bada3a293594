/*
 * Forwards each change's severity, or a whole run, to the base statistics and keeps nothing else.
 */
#include "reports/status.h"

namespace corvane::openapi_diff {

StatusReport::~StatusReport() = default;

void StatusReport::add(Change const& change) { updateStats(change.severity); }

void StatusReport::addRun(ChangeRun const& run) { updateStats(run); }

}  // namespace corvane::openapi_diff
