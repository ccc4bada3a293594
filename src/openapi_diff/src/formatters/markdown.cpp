#include "formatters/markdown.h"

#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corvane/template/environment.h"
#include "reports/changelog.h"
#include "resources.h"

namespace corvane::openapi_diff {

namespace {

// Heading lines begin with "##", which would otherwise open line statements. Paths come from the
// documents, and Markdown passes markup through: escaping keeps a rendered report from running a
// document's markup or script, as the HTML reports do.
void render(std::ostream& out, std::string_view text, nlohmann::json const& data) {
  tpl::Environment environment;
  environment.set_line_statement("##-##-##");
  environment.set_html_autoescape(true);
  out << environment.render(text, data);
}

nlohmann::json operationList(std::vector<ChangelogReport::Operation> const& operations) {
  nlohmann::json list = nlohmann::json::array();
  for (auto const& operation : operations) {
    list.push_back({{"url", operation.url},
                    {"method", operation.method},
                    {"severity", severityToString(operation.severity)},
                    {"line", static_cast<long long>(operation.pos.line)},
                    {"column", static_cast<long long>(operation.pos.column)}});
  }
  return list;
}

}  // namespace

MarkdownStatusFormatter::~MarkdownStatusFormatter() = default;

void MarkdownStatusFormatter::format(Report const& report) {
  render(out, resources::markdown_status, {{"severity", severityDescription(report.maxSeverity)}});
}

MarkdownChangelogFormatter::~MarkdownChangelogFormatter() = default;

void MarkdownChangelogFormatter::format(Report const& report) {
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  nlohmann::json data;
  data["added"] = operationList(changelog.addedOperations);
  data["removed"] = operationList(changelog.removedOperations);
  data["deprecated"] = operationList(changelog.deprecatedOperations);
  data["modified"] = nlohmann::json::array();
  for (auto const& operation : changelog.modifiedOperations)
    data["modified"].push_back({{"severity", severityToString(operation.severity)}});
  render(out, resources::markdown_changelog, data);
}

MarkdownDetailsFormatter::~MarkdownDetailsFormatter() = default;

void MarkdownDetailsFormatter::format(Report const&) {
  render(out, resources::markdown_detailed, nullptr);
}

}  // namespace corvane::openapi_diff
