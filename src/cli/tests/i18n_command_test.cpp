// Runs `corvane i18n` on small documents and checks the texts written, the messages and the exit
// status.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_test_support.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;

using ::testing::HasSubstr;

using corvane::cli_test::fixture;

void writeFile(fs::path const& path, std::string const& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

constexpr char const* kHelp =
    "Usage: corvane i18n [--help] [--version] FILES [--output DEST]\n"
    "\n"
    "Extract i18n data from an OpenAPI spec.\n"
    "\n"
    "Positional arguments:\n"
    "  files          Path to OpenAPI file to process. \n"
    "\n"
    "Optional arguments:\n"
    "  -h, --help     shows help message and exits \n"
    "  -v, --version  prints version information and exits \n"
    "  --output       Path to extracted i18n literals: a JSON file (not .yaml or .yml). Without "
    "it they go to standard output. \n";

struct CliCase {
  char const* name;
  std::string arguments;
  int status;
  std::string output;
};

std::vector<CliCase> const kCliCases = {
    {"WritesTheTextsToStandardOutput", "i18n " + fixture("i18n", "pets.yaml"), 0,
     readFile(fixture("i18n", "pets.json"))},
    // A missing title and a response without description are issues of the document, as is a
    // summary that is no text: each costs no more than its own text, so none of them is printed
    // or changes the status.
    {"IssuesOfTheDocumentAreNotReported", "i18n " + fixture("i18n", "untitled_with_issues.yaml"), 0,
     "{\n  \"/info/title\": \"\",\n  \"/paths/~1pets/get/responses/200/description\": \"\"\n}\n"},
    {"DocumentWithoutInfoFails", "i18n " + fixture("i18n", "no_info.yaml"), 1,
     "Invalid OpenAPI document " + fixture("i18n", "no_info.yaml") +
         ":\nThe document has no info object\n"},
    {"MissingInputFails", "i18n " + fixture("i18n", "pets.yaml") + "-missing", 1,
     "Cannot open file: " + fixture("i18n", "pets.yaml") + "-missing\n"},
    {"Help", "i18n --help", 0, kHelp},
};

class I18nCommandTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(I18nCommandTest, PrintsAndExitsAsExpected) {
  RunResult const result = runCli(GetParam().arguments);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Runs, I18nCommandTest, ::testing::ValuesIn(kCliCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The command takes exactly one document: the parser refuses the call before anything is read.
TEST(I18nCommand, TakesExactlyOneInputFile) {
  std::string const second = fixture("i18n", "no_info.yaml");
  struct {
    std::string arguments;
    std::string output;
  } const rows[] = {
      {"i18n", "Too few arguments for 'files'.\n"},
      {"i18n " + fixture("i18n", "pets.yaml") + " " + second,
       "Maximum number of positional arguments exceeded, failed to parse '" + second + "'\n"}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.arguments);
    RunResult const result = runCli(row.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, row.output);
  }
}

// Keys sort by their bytes: server 10 comes before server 2.
TEST(I18nCommand, KeysComeInByteOrder) {
  RunResult const result = runCli("i18n " + fixture("i18n", "eleven_servers.json"));
  ASSERT_EQ(result.status, 0);
  std::size_t const ten = result.output.find("\"/servers/10/description\": \"Server 10\"");
  std::size_t const two = result.output.find("\"/servers/2/description\": \"Server 2\"");
  ASSERT_NE(ten, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(result.output.find("\"/servers/1/description\""), ten);
  EXPECT_LT(ten, two);
}

// Each test writes into a folder of its own, removed afterwards.
class I18nOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = corvane::test_support::testFolder(); }

  fs::path dir_;
};

TEST_F(I18nOutputTest, OutputFileIsReplacedAndNothingIsPrinted) {
  fs::path const output = dir_ / "texts.json";
  writeFile(output, std::string(4096, 'x'));
  RunResult const result =
      runCli("i18n --output " + output.string() + " " + fixture("i18n", "pets.yaml"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(readFile(output), readFile(fixture("i18n", "pets.json")));
}

TEST_F(I18nOutputTest, UnwritableOutputFailsOnStandardErrorAndCreatesNothing) {
  fs::path const output = dir_ / "missing" / "texts.json";
  fs::path const errors = dir_ / "errors.txt";
  RunResult const result = runCli("i18n --output " + output.string() + " " +
                                  fixture("i18n", "pets.yaml") + " 2>" + errors.string());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(readFile(errors), "Failed to open output file " + output.string() + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// A full disk behind standard output must not pass for success.
TEST_F(I18nOutputTest, UnwritableStandardOutputFails) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full not found";
  fs::path const errors = dir_ / "errors.txt";
  RunResult const result =
      runCli("i18n " + fixture("i18n", "pets.yaml") + " >/dev/full 2>" + errors.string());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(readFile(errors), "Failed to write standard output\n");
}

// A security scheme without a type stops the read of the components: the shared response's text
// would be missing. The issue is printed, with the error path's status, and nothing is written;
// the unknown format costs nothing and is not mentioned.
TEST_F(I18nOutputTest, ReadThatStoppedPartWayFailsAndWritesNothing) {
  fs::path const output = dir_ / "texts.json";
  std::string const input = fixture("i18n", "scheme_without_type.yaml");
  RunResult const result = runCli("i18n --output " + output.string() + " " + input);
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.output, ::testing::StartsWith("Invalid OpenAPI document " + input +
                                                   ":\nRequired property 'type' is missing. at ("));
  EXPECT_THAT(result.output, ::testing::Not(HasSubstr("format")));
  EXPECT_FALSE(fs::exists(output));
}

TEST_F(I18nOutputTest, TraceFileHoldsTheCommandAndItsThreeSteps) {
  ASSERT_EQ(runCli("i18n " + fixture("i18n", "pets.yaml"), dir_).status, 0);
  std::string const trace = readFile(dir_ / ".corvane.telemetry");
  for (char const* span : {"cli_command_i18n", "read", "extract", "write"}) {
    EXPECT_THAT(trace, HasSubstr(std::string("name          : ") + span + "\n")) << span;
  }
}

}  // namespace
