/*
 * Renders the JUnit report. Each file group from sortIssues becomes a suite entry and each issue a
 * failing case, and then the junit template is filled. Every text is XML-escaped here, before
 * rendering, because the engine inserts values unchanged.
 */
#include "formatters/junit.h"

#include <ostream>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi_lint/context.h"
#include "corvane/template/environment.h"
#include "formatters/utils.h"
#include "formatters/xml_text.h"
#include "resources.h"

namespace corvane::openapi_lint {

namespace {

// "line L, col C, Error - <message>. (<rule>)"; empty without a position.
std::string descriptionOf(Issue const& issue) {
  // An issue without a position gets no description at all, not a line with zeros as in the
  // line-based formats.
  if (!issue.hasPos()) return {};
  return fmt::format("line {}, col {}, {} - {}. ({})", issue.line, issue.column,
                     issue.severity == Severity::error ? "Error" : "Warning", issue.message,
                     issue.ruleId);
}

nlohmann::json issueData(Issue const& issue) {
  // Name and rule id hold the same escaped, prefixed text; for example, rule id "tag-case" yields
  // "corvane.tag-case".
  std::string const testName = toXmlText("corvane." + issue.ruleId);
  return {{"name", testName},
          {"ruleId", testName},
          {"message", toXmlText(issue.message)},
          {"description", toXmlText(descriptionOf(issue))}};
}

}  // namespace

void JUnitFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  nlohmann::json data = {{"title", "Linter report"}, {"files", nlohmann::json::array()}};
  for (auto const& [file, indices] : groups) {
    // The total count and the issue count are both the group's size, since every listed test case
    // is a failure.
    nlohmann::json fileData = {{"totalCount", indices.size()},
                               {"issueCount", indices.size()},
                               {"issues", nlohmann::json::array()},
                               {"name", toXmlText(file)}};
    for (std::size_t index : indices) fileData["issues"].push_back(issueData(issues[index]));
    data["files"].push_back(std::move(fileData));
  }
  // Texts are escaped in the data; the engine inserts them as they are.
  tpl::Environment const environment;
  out_ << environment.render(environment.parse(resources::junit), data);
}

}  // namespace corvane::openapi_lint
