#pragma once

// Reports as one JSON text each, keys in byte order, two-space indentation.

#include <iosfwd>

#include "formatter.h"

namespace corvane::openapi_diff {

// {"status": "<severity word>"}; takes any report kind.
class JSONStatusFormatter final : public BasicFormatter {
 public:
  explicit JSONStatusFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~JSONStatusFormatter() override;
  void format(Report const& report) override;
};

// An array of change objects, written as the report's runs are walked; a listing cut at the
// report's limit ends with an object holding "message" and "unlisted", the number of changes left
// out. Takes a DetailedReport (another kind throws std::bad_cast).
class JSONDetailsFormatter final : public BasicFormatter {
 public:
  explicit JSONDetailsFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~JSONDetailsFormatter() override;
  void format(Report const& report) override;
};

// Added, removed, deprecated and modified operations and the metadata flags; takes a
// ChangelogReport (another kind throws std::bad_cast).
class JSONChangelogFormatter final : public BasicFormatter {
 public:
  explicit JSONChangelogFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~JSONChangelogFormatter() override;
  void format(Report const& report) override;
};

}  // namespace corvane::openapi_diff
