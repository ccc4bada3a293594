#include "formatters/checkstyle.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/openapi_lint/context.h"
#include "corvane/template/environment.h"
#include "formatters/utils.h"
#include "formatters/xml_text.h"
#include "resources.h"

namespace corvane::openapi_lint {

namespace {

nlohmann::json issueData(Issue const& issue) {
  // Checkstyle readers take line 0 for the file as a whole.
  std::size_t const line = issue.hasPos() ? issue.line : 0;
  // The column follows the line: 0 when the issue has no position.
  std::size_t const column = issue.hasPos() ? issue.column : 0;
  return {{"line", line},
          {"column", column},
          {"severity", issue.severity == Severity::error ? "error" : "warning"},
          {"message", toXmlText(issue.message)},
          {"ruleId", toXmlText(issue.ruleId)}};
}

}  // namespace

void CheckstyleFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  nlohmann::json data = {{"files", nlohmann::json::array()}};
  for (auto const& [file, indices] : groups) {
    nlohmann::json fileData = {{"path", toXmlText(file)}, {"issues", nlohmann::json::array()}};
    // The group indices point into the context's issue vector, so that vector must not change
    // while the report is formatted.
    for (std::size_t index : indices) fileData["issues"].push_back(issueData(issues[index]));
    data["files"].push_back(std::move(fileData));
  }
  // Texts are escaped in the data; the engine inserts them as they are.
  tpl::Environment const environment;
  // The template is parsed again on every call, and the rendered text goes straight to the stream.
  out_ << environment.render(environment.parse(resources::checkstyle), data);
}

}  // namespace corvane::openapi_lint
