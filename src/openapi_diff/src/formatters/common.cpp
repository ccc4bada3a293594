#include "formatters/common.h"

#include <ostream>

#include "report.h"

namespace corvane::openapi_diff {

void writeStatusLine(std::ostream& out, Report const& report) {
  out << severityDescription(report.maxSeverity) << '\n';
  out.flush();
}

std::string reportFile(Report const& report) { return report.destPath.value_or("<unknown>"); }

}  // namespace corvane::openapi_diff
