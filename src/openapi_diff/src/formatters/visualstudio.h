#pragma once

// One line per entry in the form of Visual Studio's error list: "file(line,column): severity:
// message".

#include <iosfwd>
#include <string>

#include "formatter.h"

namespace corvane::openapi_diff {

struct Change;

// Prints the headline of any report kind.
class VisualStudioStatusFormatter final : public BasicFormatter {
 public:
  explicit VisualStudioStatusFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~VisualStudioStatusFormatter() override;
  void format(Report const& report) override;
};

// Takes a ChangelogReport; another kind throws std::bad_cast before anything is written.
class VisualStudioChangelogFormatter final : public BasicFormatter {
 public:
  explicit VisualStudioChangelogFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~VisualStudioChangelogFormatter() override;
  void format(Report const& report) override;
};

// Takes a DetailedReport; another kind throws std::bad_cast before anything is written. A
// listing cut at the report's limit ends with a line that says how many changes it left out.
class VisualStudioDetailsFormatter final : public BasicFormatter {
 public:
  explicit VisualStudioDetailsFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~VisualStudioDetailsFormatter() override;
  void format(Report const& report) override;
  // The line of one change; `file` is the destination path or "<unknown>".
  void format(Change const& change, std::string const& file);
};

}  // namespace corvane::openapi_diff
