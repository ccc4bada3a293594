#pragma once

// Reports by name: "status", "detailed" (and "changelog" once that report is in). Names are
// compared exactly; any other throws std::runtime_error "Result not found: " and the name.

#include <memory>
#include <string>

#include "report.h"

namespace corvane::openapi_diff {

std::unique_ptr<Report> createReport(std::string const& name);

}  // namespace corvane::openapi_diff
