// The commands that replace a file refuse one the user may not write before anything is written:
// the rename of their temporary file would go through even over a read-only file.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli_test_support.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;

using corvane::cli_test::fixture;

struct ReadOnlyCase {
  char const* name;
  char const* fixture;         // copied into the test's folder as `target`, then made read-only
  char const* target;          // the file name in the test's folder
  std::string arguments;       // before the target's name
  std::string argumentsAfter;  // after the target's name
};

ReadOnlyCase const kCases[] = {
    {"LintFix", "lint/unsorted_tags.json", "tags.json",
     "lint --config " + fixture("lint", "config_tags_sorted.json") + " --fix --formatter unix", ""},
    {"DiffUpdateVersion", "diff/title_changed.json", "dest.json",
     "diff --update-version " + fixture("diff", "base.json"), ""},
    {"FormatInPlace", "i18n/pets.yaml", "pets.yaml", "format", ""},
    {"I18nOutput", "i18n/pets.json", "texts.json", "i18n --output",
     " " + fixture("i18n", "pets.yaml")},
};

class ReadOnlyTargetTest : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyTargetTest, IsRefusedAndKeptAsItWas) {
  fs::path const target = corvane::test_support::testFolder() / GetParam().target;
  fs::copy_file(corvane::cli_test::dataDir() / GetParam().fixture, target);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  std::string const text = readFile(target);
  auto const modified = fs::last_write_time(target);

  RunResult const result = runCli(std::string(GetParam().arguments) + " " + target.string() +
                                  GetParam().argumentsAfter + " 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output,
            GetParam().name == std::string("I18nOutput")
                ? "Failed to open output file " + target.string() + "\n"
                : "Failed to open file for writing: " + target.string() + " (Permission denied)\n");
  EXPECT_EQ(readFile(target), text);
  EXPECT_EQ(fs::last_write_time(target), modified);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyTargetTest, ::testing::ValuesIn(kCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
