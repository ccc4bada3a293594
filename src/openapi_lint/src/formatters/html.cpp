#include "formatters/html.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/foundation/strings.h"
#include "corvane/openapi_lint/context.h"
#include "corvane/template/environment.h"
#include "formatters/utils.h"
#include "resources.h"

#ifndef CORVANE_DOCS_BASE
#error "CORVANE_DOCS_BASE must name the documentation base URL"
#endif

namespace corvane::openapi_lint {

namespace {

constexpr char const* kRuleDocs = CORVANE_DOCS_BASE "/rules.md#";

std::string positionOf(Issue const& issue) {
  if (!issue.hasPos()) return "0:0";
  return std::to_string(issue.line) + ":" + std::to_string(issue.column);
}

nlohmann::json issueData(Issue const& issue) {
  return {{"pos", positionOf(issue)},
          {"severity", severityToString(issue.severity)},
          {"message", issue.message},
          {"ruleId", issue.ruleId},
          {"ruleDocUrl", ruleDocUrl(issue.ruleId)}};
}

}  // namespace

std::string ruleDocUrl(std::string const& ruleId) { return kRuleDocs + ruleId; }

void HTMLFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  Result const& result = context.result;
  nlohmann::json data = {{"title", "Linter report"},
                         {"counts",
                          {{"total", result.issues().size()},
                           {"errors", result.errorCount()},
                           {"warnings", result.warningCount()}}},
                         {"files", nlohmann::json::array()}};
  for (auto const& [file, indices] : groups) {
    // A file name is bytes; one in another encoding would make the page invalid UTF-8.
    nlohmann::json fileData = {{"path", toValidUtf8(file)}, {"issues", nlohmann::json::array()}};
    for (std::size_t index : indices) {
      fileData["issues"].push_back(issueData(result.issues()[index]));
    }
    data["files"].push_back(std::move(fileData));
  }
  // Messages quote the linted document: a "<script>" there must stay text on the page.
  tpl::Environment environment;
  environment.set_html_autoescape(true);
  // Rendered whole before writing, so a failure leaves the stream untouched.
  std::string const page = environment.render(environment.parse(resources::html), data);
  out_ << page;
}

}  // namespace corvane::openapi_lint
