/*
 * Flattens a changelog report into rows and renders each row as a one-line message. changelogRows
 * emits the metadata row first, then added, removed and deprecated operations, then each modified
 * operation followed by its detail rows. Each row keeps the position and severity of its
 * operation; the metadata row points at the document start. changelogRowMessage builds a row's
 * message from its kind and its two text fields.
 */
#include "formatters/changelog_rows.h"

#include <fmt/format.h>

#include "corvane/foundation/strings.h"
#include "reports/changelog.h"

namespace corvane::openapi_diff {
namespace {

// The metadata row has no node of its own; it points at the top of the document.
constexpr Pos kDocumentStart{1, 1};

// The method is uppercased and the url comes second. Example: "get" and "/pets" give the fields
// "GET" and "/pets".
void addOperations(std::vector<ChangelogRow>& rows, ChangelogRowKind kind,
                   std::vector<ChangelogReport::Operation> const& operations) {
  for (auto const& op : operations) {
    rows.push_back({kind, op.pos, op.severity, asciiToUpper(op.method), op.url});
  }
}

void addModifiedOperation(std::vector<ChangelogRow>& rows,
                          ChangelogReport::ModifiedOperation const& op) {
  // Every row of one modified operation shares its position and severity; rows without text leave
  // both fields empty.
  auto row = [&](ChangelogRowKind kind, std::string first = {}, std::string second = {}) {
    rows.push_back({kind, op.pos, op.severity, std::move(first), std::move(second)});
  };
  row(ChangelogRowKind::operationModified, asciiToUpper(op.method), op.url);
  // Any mix of changes to summary, description or operationId yields a single metadata row.
  if (op.summary || op.description || op.operationId) row(ChangelogRowKind::operationMetadata);
  for (auto const& p : op.addedParameters)
    row(ChangelogRowKind::parameterAdded, p.name, p.location);
  for (auto const& p : op.removedParameters)
    row(ChangelogRowKind::parameterRemoved, p.name, p.location);
  for (auto const& p : op.modifiedParameters)
    row(ChangelogRowKind::parameterModified, p.name, p.location);
  // requestBody is a count here; any nonzero value yields one row.
  if (op.requestBody != 0) row(ChangelogRowKind::requestBody);
  for (auto const& code : op.addedResponses) row(ChangelogRowKind::responseAdded, code);
  for (auto const& code : op.removedResponses) row(ChangelogRowKind::responseRemoved, code);
  for (auto const& code : op.modifiedResponses) row(ChangelogRowKind::responseModified, code);
  // Added, removed and modified requirements collapse into a single security row.
  if (op.securityAdded != 0 || op.securityRemoved != 0 || op.securityModified != 0) {
    row(ChangelogRowKind::security);
  }
}

}  // namespace

std::vector<ChangelogRow> changelogRows(ChangelogReport const& report) {
  std::vector<ChangelogRow> rows;
  // The metadata row is emitted only when the report's metadata is not empty.
  if (!report.metadata.empty()) {
    rows.push_back({ChangelogRowKind::metadata, kDocumentStart, report.metadata.severity, {}, {}});
  }
  addOperations(rows, ChangelogRowKind::operationAdded, report.addedOperations);
  addOperations(rows, ChangelogRowKind::operationRemoved, report.removedOperations);
  addOperations(rows, ChangelogRowKind::operationDeprecated, report.deprecatedOperations);
  for (auto const& op : report.modifiedOperations) addModifiedOperation(rows, op);
  return rows;
}

// The first field fills the first placeholder and the second field the second. Example:
// parameterAdded with "limit" and "query" gives "Added parameter limit in query".
std::string changelogRowMessage(ChangelogRow const& row, bool nameModifiedOperation) {
  auto const& a = row.first;
  auto const& b = row.second;
  switch (row.kind) {
    case ChangelogRowKind::metadata:
      return "Metadata changed";
    case ChangelogRowKind::operationAdded:
      return fmt::format("Added operation {} {}", a, b);
    case ChangelogRowKind::operationRemoved:
      return fmt::format("Removed operation {} {}", a, b);
    case ChangelogRowKind::operationDeprecated:
      return fmt::format("Deprecated operation {} {}", a, b);
    case ChangelogRowKind::operationModified:
      // When nameModifiedOperation is false, the method and url are dropped.
      return nameModifiedOperation ? fmt::format("Operation modified {} {}", a, b)
                                   : "Operation modified";
    case ChangelogRowKind::operationMetadata:
      return "Operation metadata changed";
    case ChangelogRowKind::parameterAdded:
      return fmt::format("Added parameter {} in {}", a, b);
    case ChangelogRowKind::parameterRemoved:
      return fmt::format("Removed parameter {} in {}", a, b);
    case ChangelogRowKind::parameterModified:
      return fmt::format("Modified parameter {} in {}", a, b);
    case ChangelogRowKind::requestBody:
      return "Request body changed";
    case ChangelogRowKind::responseAdded:
      return fmt::format("Added response code {}", a);
    case ChangelogRowKind::responseRemoved:
      return fmt::format("Removed response code {}", a);
    case ChangelogRowKind::responseModified:
      return fmt::format("Modified response code {}", a);
    case ChangelogRowKind::security:
      return "Security requirements changed";
  }
  // Reached only for a kind value outside the listed cases, which yields an empty message.
  return {};
}

}  // namespace corvane::openapi_diff
