#pragma once

// Findings about the document that do not stop a generator: collected while it works and printed
// together at the end, sorted by position and aligned in columns.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/jv/pos.h"

namespace corvane::openapi_generator {

enum class IssueSeverity : std::int32_t { Info = 0, Warning = 1, Error = 2, Fatal = 3 };

// "Info", "Warning", "Error", "Fatal"; any other value is a contract failure.
std::string_view issueSeverityToString(IssueSeverity severity);

struct Issue {
  Issue(IssueSeverity issueSeverity, std::string text, Pos position)
      : severity(issueSeverity), message(std::move(text)), pos(position) {}

  IssueSeverity severity;
  std::string message;
  // (-1, -1) when unknown: such issues sort first.
  Pos pos;
};

// By line, then column, then severity (Info lowest).
bool operator<(Issue const& left, Issue const& right);

// One row per issue, sorted (equal issues keep their order): the position "LINE:COLUMN" (blank
// for an issue without one, and no column at all when no issue has one) and the severity, each
// padded to the widest of its column, then the message with its control bytes
// escaped (escapeControlCharacters: a name from the document may hold any); each row in its
// severity's colour (Info white, Warning yellow, Error and Fatal red), whether or not the output is
// a terminal. Nothing at all for an empty list. Written with stdio, not through std::cout.
void print(std::vector<Issue> const& issues);
void print(std::vector<Issue> const& issues, std::FILE* output);

// The issues, then a warning without position that sums them up (how many operations a finding
// concerns), printed apart so that it comes last. Nothing at all for an empty list.
void printWithSummary(std::vector<Issue> const& issues, std::string summary);

}  // namespace corvane::openapi_generator
