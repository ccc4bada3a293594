#include "corvane/openapi_diff/reports/factory.h"

#include <stdexcept>

#include "corvane/openapi_diff/reports/changelog.h"
#include "corvane/openapi_diff/reports/detailed.h"
#include "corvane/openapi_diff/reports/status.h"

namespace corvane::openapi_diff {

std::unique_ptr<Report> createReport(std::string const& name) {
  if (name == "status") return std::make_unique<StatusReport>();
  if (name == "changelog") return std::make_unique<ChangelogReport>();
  if (name == "detailed") return std::make_unique<DetailedReport>();
  throw std::runtime_error("Result not found: " + name);
}

}  // namespace corvane::openapi_diff
