#include "formatters/markdown.h"

#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corvane/template/environment.h"
#include "reports/changelog.h"
#include "resources.h"

namespace corvane::openapi_diff {

namespace {

// Heading lines begin with "##", which would otherwise open line statements.
void render(std::ostream& out, std::string_view text, nlohmann::json const& data) {
  tpl::Environment environment;
  environment.set_line_statement("##-##-##");
  out << environment.render(text, data);
}

bool isAsciiPunctuation(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
         (c >= '{' && c <= '~');
}

// Paths come from the documents, and Markdown reads markup in them: links, emphasis, code spans,
// raw HTML and autolinks. Every ASCII punctuation character is backslash-escaped, which Markdown
// reads as the character itself, except "/", "{", "}" and "-", which mean nothing inside a line
// and make up most paths. A line break or other control character would end the list item, so it
// becomes a numeric character reference.
std::string markdownText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char const c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
      escaped += "&#" + std::to_string(static_cast<int>(c)) + ';';
      continue;
    }
    if (isAsciiPunctuation(c) && c != '/' && c != '{' && c != '}' && c != '-') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

nlohmann::json operationList(std::vector<ChangelogReport::Operation> const& operations) {
  nlohmann::json list = nlohmann::json::array();
  for (auto const& operation : operations) {
    list.push_back({{"url", markdownText(operation.url)},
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
