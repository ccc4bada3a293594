/*
 * Builds the inputs the lint tests share: makeIssue fills each field of an Issue from its
 * arguments, with autoFixable false unless asked. makeIssueWithoutPos goes through makeIssue with
 * position 0:0 and then clears the position, and fixturePath joins a fixture name to the test
 * folder that sourcePath resolves. Every helper is inline in a header, so each test file that
 * includes it gets the same definitions.
 */
#pragma once

// Builders the lint tests share: issues with a few fields set, and documents read from fixtures.

#include <cstddef>
#include <memory>
#include <string>

#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/result.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_lint::test {

// setPos is given the line and column as passed; zero is not rejected here.
inline Issue makeIssue(std::string const& file, std::size_t line, std::size_t column,
                       Severity severity, std::string const& message, std::string const& ruleId,
                       bool autoFixable = false) {
  Issue issue;
  issue.file = file;
  issue.setPos(line, column);
  issue.severity = severity;
  issue.message = message;
  issue.ruleId = ruleId;
  issue.autoFixable = autoFixable;
  return issue;
}

// The 0, 0 only fills makeIssue's arguments; removePos is what marks the issue as having no
// position, which the HTML report still prints as "0:0" and sorts after the positioned rows.
inline Issue makeIssueWithoutPos(std::string const& file, Severity severity,
                                 std::string const& message, std::string const& ruleId) {
  Issue issue = makeIssue(file, 0, 0, severity, message, ruleId);
  issue.removePos();
  return issue;
}

// CORVANE_OPENAPI_LINT_TEST_DIR must be defined by the build, or this header does not compile.
inline std::string fixturePath(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_LINT_TEST_DIR) / name).string();
}

}  // namespace corvane::openapi_lint::test
