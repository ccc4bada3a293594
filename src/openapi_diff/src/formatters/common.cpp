/*
 * Produces the one-line pieces the formatters share: the largest-severity headline, the
 * destination name, and the notice that closes a listing cut at its limit.
 */
#include "formatters/common.h"

#include <ostream>

#include <fmt/format.h>

#include "report.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {

void writeStatusLine(std::ostream& out, Report const& report) {
  out << severityDescription(report.maxSeverity) << '\n';
  out.flush();
}

std::string reportFile(Report const& report) { return report.destPath.value_or("<unknown>"); }

// With a limit of 50 and 7 changes left out, counted exactly, this gives "50 changes listed; 7
// more not listed. The exit status covers them all."; an inexact count inserts "at least " before
// the 7.
std::string unlistedChangesMessage(DetailedReport const& report) {
  return fmt::format("{} changes listed; {}{} more not listed. The exit status covers them all.",
                     report.listLimit, report.unlistedCountIsExact() ? "" : "at least ",
                     report.unlistedCount());
}

void writeUnlistedChangesLine(std::ostream& out, DetailedReport const& report) {
  if (report.unlistedCount() > 0) out << unlistedChangesMessage(report) << '\n';
}

}  // namespace corvane::openapi_diff
