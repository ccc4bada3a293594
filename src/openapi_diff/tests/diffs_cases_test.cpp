#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "corvane/test_support/test_support.h"
#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

// Every pair of the shared diff cases either reads and diffs, or fails to read with an exception;
// nothing else may leave the walk. The cases' own verdicts follow other rules and are not checked.
TEST(DiffCasesTest, EveryPairDiffsOrIsRejectedCleanly) {
  std::filesystem::path const folder = test_support::testDataDir() / "diff-cases";
  if (!std::filesystem::exists(folder / "pairs.tsv"))
    GTEST_SKIP() << "shared test data folder diff-cases not found";
  Configuration config;
  config.fromJV(test::yaml("extends: [recommended]")->root());
  std::ifstream pairs(folder / "pairs.tsv");
  std::string line;
  int diffed = 0;
  int rejected = 0;
  while (std::getline(pairs, line)) {
    std::istringstream fields(line);
    std::string sourceName;
    std::string destName;
    if (!(fields >> sourceName >> destName)) continue;
    SCOPED_TRACE(line);
    std::unique_ptr<openapi::OpenAPIReadResult> source;
    std::unique_ptr<openapi::OpenAPIReadResult> dest;
    try {
      source = openapi::checkedReadFromFile(folder / "data" / sourceName);
      dest = openapi::checkedReadFromFile(folder / "data" / destName);
    } catch (std::exception const& error) {
      EXPECT_NE(std::string(error.what()), "");
      ++rejected;
      continue;
    }
    DetailedReport report;
    EXPECT_NO_THROW(test::runDiff(*source, *dest, config, report));
    ++diffed;
  }
  EXPECT_GT(diffed, 200);
  RecordProperty("diffed", diffed);
  RecordProperty("rejected", rejected);
}

}  // namespace
}  // namespace corvane::openapi_diff
