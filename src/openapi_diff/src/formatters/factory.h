#pragma once

// Formatters by report name ("status", "changelog", "detailed") and formatter name ("html", "json",
// "markdown", "stylish", "unix", "visualstudio"), both compared exactly. Another pair throws
// std::runtime_error "Invalid formatter (<formatter>) or report (<report>) name".

#include <iosfwd>
#include <memory>
#include <string>

#include "formatter.h"

namespace corvane::openapi_diff {

std::unique_ptr<Formatter> createFormatter(std::string const& report, std::string const& formatter,
                                           std::ostream& out);

}  // namespace corvane::openapi_diff
