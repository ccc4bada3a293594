#pragma once

// The "markdown" forms of the three reports, rendered from the embedded Markdown templates: the
// status headline, the changelog's operation sections, and nothing for the detailed report.

#include "formatter.h"

namespace corvane::openapi_diff {

class MarkdownStatusFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~MarkdownStatusFormatter() override;
  void format(Report const& report) override;
};

// Needs a ChangelogReport; any other report throws std::bad_cast before anything is written.
class MarkdownChangelogFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~MarkdownChangelogFormatter() override;
  void format(Report const& report) override;
};

class MarkdownDetailsFormatter final : public BasicFormatter {
 public:
  using BasicFormatter::BasicFormatter;
  ~MarkdownDetailsFormatter() override;
  void format(Report const& report) override;
};

}  // namespace corvane::openapi_diff
