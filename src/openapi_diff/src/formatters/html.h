#pragma once

// The "html" forms of the three reports: one complete page each, in a shared frame with an
// embedded style sheet. Every value inserted from a report is HTML-escaped.

#include "formatter.h"

namespace corvane::openapi_diff {

// Any report kind: prints the headline of its largest severity. No line break after the page.
class HTMLStatusFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~HTMLStatusFormatter() override;
  void format(Report const& report) override;
};

// Any report kind: a page with an empty body, then a line break.
class HTMLDetailsFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~HTMLDetailsFormatter() override;
  void format(Report const& report) override;
};

// Needs a ChangelogReport (std::bad_cast otherwise, before anything is written): counts,
// changed metadata and the operation sections, then a line break.
class HTMLChangelogFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~HTMLChangelogFormatter() override;
  void format(Report const& report) override;
};

}  // namespace corvane::openapi_diff
