/*
 * Maps a report name to a new report of that kind. The three names are matched exactly, and any
 * other name throws.
 */
#include "reports/factory.h"

#include <stdexcept>

#include "reports/changelog.h"
#include "reports/detailed.h"
#include "reports/status.h"

namespace corvane::openapi_diff {

std::unique_ptr<Report> createReport(std::string const& name) {
  if (name == "status") return std::make_unique<StatusReport>();
  if (name == "changelog") return std::make_unique<ChangelogReport>();
  if (name == "detailed") return std::make_unique<DetailedReport>();
  throw std::runtime_error("Result not found: " + name);
}

}  // namespace corvane::openapi_diff
