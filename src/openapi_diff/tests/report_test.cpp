#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reports/detailed.h"
#include "reports/factory.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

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
  for (Report const* report :
       {static_cast<Report const*>(&status), static_cast<Report const*>(&detailed)}) {
    EXPECT_EQ(report->maxSeverity, ChangeSeverity::breaking);
    EXPECT_EQ(report->count(), 4U);
    EXPECT_EQ(report->count(ChangeSeverity::none), 1U);
    EXPECT_EQ(report->count(ChangeSeverity::non_functional), 0U);
    EXPECT_EQ(report->count(ChangeSeverity::non_breaking), 2U);
    EXPECT_EQ(report->count(ChangeSeverity::breaking), 1U);
  }
  ASSERT_EQ(detailed.changes.size(), 4U);
  EXPECT_EQ(detailed.changes[0].severity, ChangeSeverity::non_breaking);
  EXPECT_EQ(detailed.changes[3].severity, ChangeSeverity::none);
}

TEST(Report, ChangesOfSeverityNoneLeaveTheLargestAtNone) {
  DetailedReport report;
  report.add(changeOf(ChangeSeverity::none));
  report.add(changeOf(ChangeSeverity::none));
  EXPECT_EQ(report.maxSeverity, ChangeSeverity::none);
  EXPECT_EQ(report.count(), 2U);
  EXPECT_EQ(report.changes.size(), 2U);
}

TEST(ReportDeathTest, OnlyTheFourSeveritiesAreCounted) {
  StatusReport report;
  EXPECT_DEATH(report.updateStats(static_cast<ChangeSeverity>(4)), "Unsupported severity");
}

TEST(CreateReport, MakesReportsByExactName) {
  EXPECT_NE(dynamic_cast<StatusReport*>(createReport("status").get()), nullptr);
  EXPECT_NE(dynamic_cast<DetailedReport*>(createReport("detailed").get()), nullptr);
  for (char const* name : {"Status", "details", "", " status"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT([&] { createReport(name); },
                ThrowsMessage<std::runtime_error>(StrEq(std::string("Result not found: ") + name)));
  }
}

}  // namespace
}  // namespace corvane::openapi_diff
