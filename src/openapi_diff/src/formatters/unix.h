#pragma once

// One line per entry in the form compilers use on Unix: "file:line:column: message [severity]".

#include <iosfwd>
#include <string>

#include "formatter.h"

namespace corvane::openapi_diff {

struct Change;

// Prints the headline of any report kind.
class UnixStatusFormatter final : public BasicFormatter {
 public:
  explicit UnixStatusFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~UnixStatusFormatter() override;
  void format(Report const& report) override;
};

// Takes a ChangelogReport; another kind throws std::bad_cast before anything is written.
class UnixChangelogFormatter final : public BasicFormatter {
 public:
  explicit UnixChangelogFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~UnixChangelogFormatter() override;
  void format(Report const& report) override;
};

// Takes a DetailedReport; another kind throws std::bad_cast before anything is written. A
// listing cut at the report's limit ends with a line that says how many changes it left out.
class UnixDetailsFormatter final : public BasicFormatter {
 public:
  explicit UnixDetailsFormatter(std::ostream& output) : BasicFormatter(output) {}
  ~UnixDetailsFormatter() override;
  void format(Report const& report) override;
  // The line of one change; `file` is the destination path or "<unknown>".
  void format(Change const& change, std::string const& file);
};

}  // namespace corvane::openapi_diff
