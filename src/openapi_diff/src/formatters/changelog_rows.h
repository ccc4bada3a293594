#pragma once

// The entries of a changelog report in print order, shared by the line-oriented formatters so that
// they differ only in layout and wording.

#include <string>
#include <vector>

#include "corvane/jv/pos.h"
#include "corvane/openapi_diff/change.h"

namespace corvane::openapi_diff {

class ChangelogReport;

enum class ChangelogRowKind {
  metadata,
  operationAdded,
  operationRemoved,
  operationDeprecated,
  operationModified,
  operationMetadata,
  parameterAdded,
  parameterRemoved,
  parameterModified,
  requestBody,
  responseAdded,
  responseRemoved,
  responseModified,
  security,
};

struct ChangelogRow {
  ChangelogRowKind kind;
  Pos pos;
  ChangeSeverity severity;
  // Method (upper-cased) and path for operations, name and location for parameters, the code for
  // responses; empty otherwise.
  std::string first;
  std::string second;
};

// Rows of an operation's details carry the operation's position and severity, not their own.
std::vector<ChangelogRow> changelogRows(ChangelogReport const& report);
// The message of a row as tables and Visual Studio lines word it, without a closing period
// ("Added operation GET /pets"); the modified-operation header names the operation only on request.
std::string changelogRowMessage(ChangelogRow const& row, bool nameModifiedOperation);

}  // namespace corvane::openapi_diff
