#pragma once

// The issue order every report shares: files in byte order of their names, each file's issues by
// line, then column, unknown positions last.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace corvane::openapi_lint {

class Context;

// File name to indices into the context's issues, so reports never copy issues.
using IssueGroups = std::map<std::string, std::vector<std::size_t>>;

// Adds the context's issues to `groups` (entries already there are kept and extended) and sorts
// each file's list. Issues at the same place keep their report order.
void sortIssues(Context const& context, IssueGroups& groups);

}  // namespace corvane::openapi_lint
