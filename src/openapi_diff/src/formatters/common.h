#pragma once

// Pieces the diff formatters print the same way.

#include <iosfwd>
#include <string>

namespace corvane::openapi_diff {

class DetailedReport;
class Report;

// The headline of the report's largest severity ("Breaking changes"), a line break, then a flush.
void writeStatusLine(std::ostream& out, Report const& report);
// The destination path, or "<unknown>" when the report has none.
std::string reportFile(Report const& report);
// What closes a detailed listing cut at the report's limit: how many changes it lists, how many
// more it leaves out, and that the exit status still covers them.
std::string unlistedChangesMessage(DetailedReport const& report);
// That message on a line of its own, when the listing was cut.
void writeUnlistedChangesLine(std::ostream& out, DetailedReport const& report);

}  // namespace corvane::openapi_diff
