#pragma once

// Pieces every line-oriented diff formatter prints the same way.

#include <iosfwd>
#include <string>

namespace corvane::openapi_diff {

class Report;

// The headline of the report's largest severity ("Breaking changes"), a line break, then a flush.
void writeStatusLine(std::ostream& out, Report const& report);
// The destination path, or "<unknown>" when the report has none.
std::string reportFile(Report const& report);

}  // namespace corvane::openapi_diff
