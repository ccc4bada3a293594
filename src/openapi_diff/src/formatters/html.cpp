/*
 * Builds the HTML reports by rendering page templates against JSON data taken from a report. Each
 * format call makes a fresh template environment, turns on escaping and registers the frame and
 * style partials. It then renders one body template. The status page gets only the headline, the
 * detailed page the headline and counts, and the changelog page the counts, the changed metadata
 * names and one entry per added, removed, deprecated or modified operation. The changelog
 * formatter also registers its per-operation partial before the page partials.
 */
#include "formatters/html.h"

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/template/environment.h"
#include "formatters/utils.h"
#include "reports/changelog.h"
#include "resources.h"

namespace corvane::openapi_diff {

namespace {

using nlohmann::json;

// Names, paths and descriptions come from the documents: escaping keeps a page from running a
// document's markup or script. Partials are registered before the templates that use them.
void setUpPage(tpl::Environment& environment) {
  environment.set_html_autoescape(true);
  environment.include_template("html_styles.jinja", environment.parse(resources::html_styles));
  // The name html.jinja is the one every body template extends, so it must not change on either
  // side.
  environment.include_template("html.jinja", environment.parse(resources::html));
}

// Data the detailed and changelog pages share: the title for the frame's title element, the
// largest-severity headline, and counts, which are the total plus one count per severity.
json baseData(Report const& report, char const* title) {
  json data;
  data["title"] = title;
  data["description"] = severityDescription(report.maxSeverity);
  data["counts"] = {{"total", report.count()},
                    {"breaking", report.count(ChangeSeverity::breaking)},
                    {"nonBreaking", report.count(ChangeSeverity::non_breaking)},
                    {"nonFunctional", report.count(ChangeSeverity::non_functional)}};
  return data;
}

// The method is kept as given, because the templates upper-case it. "class" carries the severity
// as a CSS class name for the element.
json operationEntry(std::string const& url, std::string const& method, ChangeSeverity severity,
                    Pos const& pos) {
  return {{"url", url},
          {"method", method},
          {"class", severityToClassName(severity)},
          {"line", pos.line},
          {"column", pos.column}};
}

// Keeps the report's order. An empty vector gives an empty array, which is what makes the
// changelog template leave out that section.
json operationList(std::vector<ChangelogReport::Operation> const& operations) {
  json list = json::array();
  for (auto const& operation : operations)
    list.push_back(
        operationEntry(operation.url, operation.method, operation.severity, operation.pos));
  return list;
}

// The page lists the names in this order: title, summary, description, terms of service, contact,
// license. Only the fields flagged as changed appear.
json metadataNames(ChangelogReport::Metadata const& metadata) {
  json names = json::array();
  if (metadata.title) names.push_back("title");
  if (metadata.summary) names.push_back("summary");
  if (metadata.description) names.push_back("description");
  if (metadata.termsOfService) names.push_back("terms of service");
  if (metadata.contact) names.push_back("contact");
  if (metadata.license) names.push_back("license");
  return names;
}

// Works for any record type with a name member, such as the added, removed and modified parameter
// vectors.
template <typename Record>
json names(std::vector<Record> const& records) {
  json list = json::array();
  for (auto const& record : records) list.push_back(record.name);
  return list;
}

// "metadata" is set only when some operation metadata changed, because the partial tests for the
// key with existsIn. The parameter and response totals let the partial skip a whole block when
// they are zero; for example, 1 added and 2 modified parameters give a total of 3.
json modifiedEntry(ChangelogReport::ModifiedOperation const& operation) {
  json entry = operationEntry(operation.url, operation.method, operation.severity, operation.pos);
  if (operation.metadataChanged()) {
    json fields = json::array();
    if (operation.summary) fields.push_back("summary");
    if (operation.description) fields.push_back("description");
    if (operation.operationId) fields.push_back("operationId");
    entry["metadata"] = std::move(fields);
  }
  entry["parameters"] = {
      {"total", operation.addedParameters.size() + operation.removedParameters.size() +
                    operation.modifiedParameters.size()},
      {"added", names(operation.addedParameters)},
      {"removed", names(operation.removedParameters)},
      {"modified", names(operation.modifiedParameters)}};
  // Stored as an unsigned number, which the partial tests to decide whether to print "Request body
  // changed".
  entry["requestBody"] = static_cast<unsigned>(operation.requestBody);
  entry["responses"] = {
      {"total", operation.addedResponses.size() + operation.removedResponses.size() +
                    operation.modifiedResponses.size()},
      {"added", operation.addedResponses},
      {"removed", operation.removedResponses},
      {"modified", operation.modifiedResponses}};
  // Converted to unsigned first, so the total is their numeric sum; for example, 1 added, 0
  // removed and 2 modified give a total of 3, and a total of 0 hides the security line.
  unsigned const added = operation.securityAdded;
  unsigned const removed = operation.securityRemoved;
  unsigned const modified = operation.securityModified;
  entry["security"] = {{"added", added},
                       {"removed", removed},
                       {"modified", modified},
                       {"total", added + removed + modified}};
  return entry;
}

}  // namespace

HTMLStatusFormatter::~HTMLStatusFormatter() = default;

// The page has only a title and the headline. Unlike the other two pages, it is written with no
// trailing line break and no explicit flush.
void HTMLStatusFormatter::format(Report const& report) {
  tpl::Environment environment;
  setUpPage(environment);
  json data;
  data["title"] = "Status report";
  data["description"] = severityDescription(report.maxSeverity);
  out << environment.render(resources::html_status, data);
}

HTMLDetailsFormatter::~HTMLDetailsFormatter() = default;

// The detailed body template is empty, so only the frame and title are written; any Report kind is
// accepted because nothing beyond Report is read.
void HTMLDetailsFormatter::format(Report const& report) {
  tpl::Environment environment;
  setUpPage(environment);
  std::string const page =
      environment.render(resources::html_detailed, baseData(report, "Detailed report"));
  out << page << '\n' << std::flush;
}

HTMLChangelogFormatter::~HTMLChangelogFormatter() = default;

void HTMLChangelogFormatter::format(Report const& report) {
  tpl::Environment environment;
  // Registered before setUpPage registers the frame and styles, which this partial does not need.
  environment.include_template("html_changelog_modified_operation.jinja",
                               environment.parse(resources::html_changelog_modified_operation));
  setUpPage(environment);
  json data = baseData(report, "Changelog report");
  // Throws std::bad_cast for any other report kind, before anything reaches out.
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  // The key is left out when no metadata changed, so the template's exists test hides the Metadata
  // section.
  if (!changelog.metadata.empty()) data["metadata"] = metadataNames(changelog.metadata);
  data["added"] = operationList(changelog.addedOperations);
  data["removed"] = operationList(changelog.removedOperations);
  data["deprecated"] = operationList(changelog.deprecatedOperations);
  // Set to an empty array up front, so the template's length(modified) works even when no
  // operation was modified.
  data["modified"] = json::array();
  for (auto const& operation : changelog.modifiedOperations)
    data["modified"].push_back(modifiedEntry(operation));
  // Rendered into a string first, so out receives the page only once it is complete.
  std::string const page = environment.render(resources::html_changelog, data);
  out << page << '\n' << std::flush;
}

}  // namespace corvane::openapi_diff
