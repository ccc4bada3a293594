#pragma once

// Console tables: the destination path, then one row per entry with the line, column and severity
// right-aligned to their widest cell, then the message. No colours.

#include <iosfwd>

#include "formatter.h"

namespace corvane::openapi_diff {

// Prints the headline of any report kind.
class StylishStatusFormatter final : public BasicFormatter {
 public:
  explicit StylishStatusFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~StylishStatusFormatter() override;
  void format(Report const& report) override;
};

// Takes a ChangelogReport; another kind throws std::bad_cast before anything is written.
class StylishChangelogFormatter final : public BasicFormatter {
 public:
  explicit StylishChangelogFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~StylishChangelogFormatter() override;
  void format(Report const& report) override;
};

// Takes a DetailedReport; another kind throws std::bad_cast before anything is written. A
// listing cut at the report's limit ends with a line that says how many changes it left out.
class StylishDetailsFormatter final : public BasicFormatter {
 public:
  explicit StylishDetailsFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~StylishDetailsFormatter() override;
  void format(Report const& report) override;
};

}  // namespace corvane::openapi_diff
