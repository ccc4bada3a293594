#pragma once

// A lint finding (Issue) and the findings of one run with their counters (Result).

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "corvane/openapi_lint/types.h"

namespace corvane::openapi_lint {

struct Issue {
  // Line and column of a finding whose node has no source position.
  static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

  void setRuleId(std::string const& value) { ruleId = value; }
  void setSeverity(Severity value) { severity = value; }
  void setFile(std::string const& value) { file = value; }
  void setLine(std::size_t value) { line = value; }
  void setColumn(std::size_t value) { column = value; }
  void setJsonPointer(std::string const& value) { jsonPointer = value; }
  void setMessage(std::string const& value) { message = value; }
  void setAutoFixable(bool value) { autoFixable = value; }
  void setPos(std::size_t lineNumber, std::size_t columnNumber) {
    line = lineNumber;
    column = columnNumber;
  }
  void removePos() { setPos(kUnknown, kUnknown); }
  // Only the line decides: a position is either complete or unknown as a whole.
  bool hasPos() const { return line != kUnknown; }

  std::string ruleId;
  Severity severity = Severity::warning;
  std::string file;
  std::size_t line = kUnknown;
  std::size_t column = kUnknown;
  std::string jsonPointer;
  std::string message;
  bool autoFixable = false;
};

// The counters always agree with the issues: addIssue is the only way in, and nothing is removed.
class Result {
 public:
  explicit Result(std::size_t maxWarnings) : maxWarnings_(maxWarnings) {}

  void addIssue(Issue issue);
  // True with any error, or with at least max(1, maxWarnings) warnings.
  bool isFailure() const;

  std::size_t maxWarnings() const { return maxWarnings_; }
  std::vector<Issue> const& issues() const { return issues_; }
  std::size_t errorCount() const { return errorCount_; }
  std::size_t warningCount() const { return warningCount_; }
  std::size_t fixableErrorCount() const { return fixableErrorCount_; }
  std::size_t fixableWarningCount() const { return fixableWarningCount_; }

 private:
  std::size_t maxWarnings_;
  std::vector<Issue> issues_;
  std::size_t errorCount_ = 0;
  std::size_t warningCount_ = 0;
  std::size_t fixableErrorCount_ = 0;
  std::size_t fixableWarningCount_ = 0;
};

}  // namespace corvane::openapi_lint
