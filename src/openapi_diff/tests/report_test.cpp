/*
 * Tests how reports tally changes. StatusReport and DetailedReport both count changes per severity
 * and keep the largest severity, and DetailedReport also keeps the changes in the order they were
 * added. A run of changes must give the same counts, largest severity and JSON printout as adding
 * its expanded changes one at a time, for every report kind the factory builds. This holds for
 * runs nested in runs and for a run repeated. The factory picks a report only by its exact name
 * and throws otherwise.
 */
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "change_run.h"
#include "diffs_helper.h"
#include "formatters/factory.h"
#include "listed_changes.h"
#include "reports/detailed.h"
#include "reports/factory.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Only the severity varies, so counts and the largest severity depend on nothing else.
Change changeOf(ChangeSeverity severity) {
  return Change(ChangeType::property_modified, severity, ConfigKey::info_title, Pos{1, 2}, nullptr);
}

TEST(Report, CountsPerSeverityAndKeepsTheLargest) {
  StatusReport status;
  DetailedReport detailed;
  for (ChangeSeverity severity : {ChangeSeverity::non_breaking, ChangeSeverity::breaking,
                                  ChangeSeverity::non_breaking, ChangeSeverity::none}) {
    status.add(changeOf(severity));
    detailed.add(changeOf(severity));
  }
  // Both kinds are read through the Report base. The four adds give 2 non_breaking, 1 breaking and
  // 1 none, with breaking as the largest.
  for (Report const* report :
       {static_cast<Report const*>(&status), static_cast<Report const*>(&detailed)}) {
    EXPECT_EQ(report->maxSeverity, ChangeSeverity::breaking);
    EXPECT_EQ(report->count(), 4U);
    EXPECT_EQ(report->count(ChangeSeverity::none), 1U);
    EXPECT_EQ(report->count(ChangeSeverity::non_functional), 0U);
    EXPECT_EQ(report->count(ChangeSeverity::non_breaking), 2U);
    EXPECT_EQ(report->count(ChangeSeverity::breaking), 1U);
  }
  // Insertion order is kept: the first change added was non_breaking and the last was none.
  std::vector<Change> const listed = test::listedChanges(detailed);
  ASSERT_EQ(listed.size(), 4U);
  EXPECT_EQ(listed[0].severity, ChangeSeverity::non_breaking);
  EXPECT_EQ(listed[3].severity, ChangeSeverity::none);
}

TEST(Report, ChangesOfSeverityNoneLeaveTheLargestAtNone) {
  DetailedReport report;
  report.add(changeOf(ChangeSeverity::none));
  report.add(changeOf(ChangeSeverity::none));
  EXPECT_EQ(report.maxSeverity, ChangeSeverity::none);
  EXPECT_EQ(report.count(), 2U);
  EXPECT_EQ(test::listedChanges(report).size(), 2U);
}

TEST(ReportDeathTest, OnlyTheFourSeveritiesAreCounted) {
  StatusReport report;
  // Casting 4 gives a value past the four named severities, and updateStats must abort on it.
  EXPECT_DEATH(report.updateStats(static_cast<ChangeSeverity>(4)), "Unsupported severity");
}

class ReportRunTest : public test::DiffTest {};

// Every report takes a run, nested runs and repeats included, as it takes the changes the run
// stands for one by one: the changelog passes over a run none of whose changes it files, and
// files the others in order.
TEST_F(ReportRunTest, ARunReportsAsItsChangesOneByOne) {
  std::string const operation =
      "paths:\n  /p:\n    get:\n      parameters: [{name: %, in: query, schema: {type: string}}]\n"
      "      responses: {'200': {description: ok, content: {application/json: {schema: "
      "{maxLength: %}}}}}\n";
  // Fills the first % with the parameter name and the second with the maximum length, so the
  // title, the parameter and the length all differ between the two documents.
  auto const document = [&](char const* title, char const* parameter, char const* length) {
    std::string text = std::string("info: {title: ") + title + ", version: '1'}\n" + operation;
    text.replace(text.find('%'), 1, parameter);
    return text.replace(text.find('%'), 1, length);
  };
  diff(document("A", "q", "1"), document("B", "r", "2"));
  std::vector<Change> const& all = changes();
  ASSERT_GT(all.size(), 6U);
  // Splits the changes into thirds: with 9 changes, first is 3 and last is 6, so the middle run
  // holds entries 3 to 5.
  std::size_t const first = all.size() / 3;
  std::size_t const last = 2 * all.size() / 3;
  ChangeRun const middle(std::vector<ChangeRun::Entry>(all.begin() + first, all.begin() + last));
  std::vector<ChangeRun::Entry> entries(all.begin(), all.begin() + first);
  // The middle run is referred to twice, once in place and once at the end, so its slice is
  // appended again to the expansion: 9 changes expand to 12.
  entries.emplace_back(&middle);
  entries.insert(entries.end(), all.begin() + last, all.end());
  entries.emplace_back(&middle);
  ChangeRun const run(std::move(entries));
  std::vector<Change> expanded(all);
  expanded.insert(expanded.end(), all.begin() + first, all.begin() + last);

  for (char const* kind : {"status", "changelog", "detailed"}) {
    SCOPED_TRACE(kind);
    auto const byRun = createReport(kind);
    byRun->addRun(run);
    auto const oneByOne = createReport(kind);
    for (Change const& change : expanded) oneByOne->add(change);
    // Counts, largest severity and printout must all match, so a run may neither skip nor reorder
    // its changes.
    EXPECT_EQ(byRun->counts, oneByOne->counts);
    EXPECT_EQ(byRun->maxSeverity, oneByOne->maxSeverity);
    std::ostringstream printedByRun;
    std::ostringstream printedOneByOne;
    createFormatter(kind, "json", printedByRun)->format(*byRun);
    createFormatter(kind, "json", printedOneByOne)->format(*oneByOne);
    EXPECT_EQ(printedByRun.str(), printedOneByOne.str());
  }
}

// A differ's report takes the changes of several comparisons, and a run of a later one may stand
// where a run of an earlier one stood, holding the same entries in name: the report lists each
// with its own changes.
TEST(DetailedReport, ARunMadeWhereAnEarlierOneStoodListsItsOwnChanges) {
  std::optional<ChangeRun> inner;
  std::optional<ChangeRun> outer;
  DetailedReport report;
  for (ChangeSeverity const severity : {ChangeSeverity::non_breaking, ChangeSeverity::breaking}) {
    // outer holds pointers into inner, so outer is cleared before emplace replaces inner.
    outer.reset();
    inner.emplace(std::vector<ChangeRun::Entry>{changeOf(severity)});
    // Each outer run refers to its inner run twice, so each severity is listed twice, in the order
    // the runs were added.
    outer.emplace(std::vector<ChangeRun::Entry>{&*inner, &*inner});
    report.addRun(*outer);
  }
  std::vector<ChangeSeverity> listed;
  for (Change const& change : test::listedChanges(report)) listed.push_back(change.severity);
  EXPECT_EQ(listed, (std::vector{ChangeSeverity::non_breaking, ChangeSeverity::non_breaking,
                                 ChangeSeverity::breaking, ChangeSeverity::breaking}));
}

TEST(CreateReport, MakesReportsByExactName) {
  EXPECT_NE(dynamic_cast<StatusReport*>(createReport("status").get()), nullptr);
  EXPECT_NE(dynamic_cast<DetailedReport*>(createReport("detailed").get()), nullptr);
  // A different case, a near name, an empty name and a leading space all fail, and the message
  // carries the name as given.
  for (char const* name : {"Status", "details", "", " status"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT([&] { createReport(name); },
                ThrowsMessage<std::runtime_error>(StrEq(std::string("Result not found: ") + name)));
  }
}

}  // namespace
}  // namespace corvane::openapi_diff
