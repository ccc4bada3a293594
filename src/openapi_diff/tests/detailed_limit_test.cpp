// A detailed report cut at its limit: every format lists what an uncut report of the same first
// changes lists, then says how many it left out in the form that format allows, and the statistics
// count every change. The HTML and Markdown forms list no change, so a cut leaves them as they are.

#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "change_run.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "diffs_helper.h"
#include "formatters/factory.h"
#include "listed_changes.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
namespace {

std::string print(Report const& report, char const* formatter) {
  std::ostringstream out;
  createFormatter("detailed", formatter, out)->format(report);
  return out.str();
}

std::string messageOf(std::uint64_t listed, std::uint64_t unlisted) {
  return std::to_string(listed) + " changes listed; " + std::to_string(unlisted) +
         " more not listed. The exit status covers them all.";
}

class DetailedLimitTest : public test::DiffTest {
 protected:
  // Four schemas that each name the next twice: the last one's change is reached along 16 paths,
  // from runs the comparison shares.
  void SetUp() override {
    diff(test::schemaChain("{allOf: [%, %]}", 4),
         test::schemaChain("{allOf: [%, %]}", 4, "{type: integer}"));
    all_ = changes();
  }

  // A report of the first `count` changes, added one by one and uncut.
  DetailedReport firstChanges(std::uint64_t count) const {
    DetailedReport report;
    for (std::uint64_t i = 0; i < count; ++i) report.add(all_[i]);
    return report;
  }

  std::vector<Change> all_;
};

TEST_F(DetailedLimitTest, EveryFormatListsTheFirstChangesThenWhatItLeftOut) {
  ASSERT_GT(all_.size(), 20U);
  std::uint64_t const total = all_.size();
  for (std::uint64_t const limit : {total, total - 1, std::uint64_t{7}}) {
    SCOPED_TRACE(limit);
    report_->listLimit = limit;
    DetailedReport const listed = firstChanges(limit);
    std::string const closing = limit == total ? "" : messageOf(limit, total - limit) + "\n";
    for (char const* form : {"stylish", "unix", "visualstudio"}) {
      SCOPED_TRACE(form);
      EXPECT_EQ(print(*report_, form), print(listed, form) + closing);
    }
    for (char const* form : {"html", "markdown"}) {
      SCOPED_TRACE(form);
      EXPECT_EQ(print(*report_, form), print(listed, form));
    }
    std::string const json = print(*report_, "json");
    auto const document = jv::readString(json, FileFormat::JSON);
    ASSERT_TRUE(document->root()->isArray()) << json;
    if (limit == total) {
      EXPECT_EQ(json, print(listed, "json"));
      continue;
    }
    std::string const uncut = print(listed, "json");
    EXPECT_EQ(json, uncut.substr(0, uncut.size() - 3) + ",\n  {\n    \"message\": \"" +
                        messageOf(limit, total - limit) +
                        "\",\n    \"unlisted\": " + std::to_string(total - limit) + "\n  }\n]\n");
  }
  // The statistics, and with them the exit status, count what was left out as well.
  DetailedReport const everything = firstChanges(total);
  EXPECT_EQ(report_->counts, everything.counts);
  EXPECT_EQ(report_->maxSeverity, ChangeSeverity::breaking);
}

// Runs that each name the one before twice stand for more changes than a 64-bit counter holds:
// the listing stops at its limit and says how many at least it left out.
TEST(DetailedLimit, ChangesPastA64BitCounterAreLeftOutAtLeast) {
  Change const change(ChangeType::property_modified, ChangeSeverity::breaking,
                      ConfigKey::schema_type, Pos{3, 4}, nullptr);
  std::vector<std::unique_ptr<ChangeRun>> runs;
  runs.push_back(std::make_unique<ChangeRun>(std::vector<ChangeRun::Entry>{change, change}));
  for (int doubling = 0; doubling < 70; ++doubling) {
    ChangeRun const* const previous = runs.back().get();
    runs.push_back(
        std::make_unique<ChangeRun>(std::vector<ChangeRun::Entry>{previous, change, previous}));
  }
  DetailedReport report;
  report.destPath = "api.yaml";
  report.listLimit = 2;
  report.addRun(*runs.back());
  EXPECT_EQ(report.maxSeverity, ChangeSeverity::breaking);
  EXPECT_FALSE(report.unlistedCountIsExact());
  std::uint64_t const atLeast = std::numeric_limits<std::uint64_t>::max() - 2;
  EXPECT_EQ(print(report, "unix"),
            "api.yaml:3:4: [breaking]\napi.yaml:3:4: [breaking]\n2 changes "
            "listed; at least " +
                std::to_string(atLeast) + " more not listed. The exit status covers them all.\n");
}

}  // namespace
}  // namespace corvane::openapi_diff
