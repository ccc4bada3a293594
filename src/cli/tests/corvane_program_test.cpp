// Runs the built corvane program and checks what a user sees: standard output and the exit status.

#include <algorithm>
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

#include "cli_test_support.h"
#include "corvane/test_support/tree_paths.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The license command's help, byte for byte, including the space that ends each option line.
constexpr char const* kLicenseHelp =
    "Usage: corvane license [--help] [--version] [--list] [--library VAR]\n"
    "\n"
    "Show licenses of 3rd party libraries used in this project.\n"
    "\n"
    "Optional arguments:\n"
    "  -h, --help     shows help message and exits \n"
    "  -v, --version  prints version information and exits \n"
    "  --list         List all 3rd party libraries used in this project. \n"
    "  --library      Name of the library to show license for. \n";

// The first line holds 76 characters. Adding "libyaml, " would make it 85, past 80 columns, so
// libyaml starts the second line; the last name has no comma.
constexpr char const* kLibraryList =
    "Corvane uses the following open-source libraries:\n"
    "\n"
    "{fmt}, GoogleTest, HunSpell, MD4C, nlohmann-json, PCRE2, uriparser, utfcpp, \n"
    "libyaml, mimalloc\n"
    "\n";

// One command line, with the exact standard output and the exit status it must give.
struct CliCase {
  char const* name;
  char const* arguments;
  int status;
  char const* output;
};

// Errors that reach main's failWith exit with 1, while an empty command line gives 255 and no
// output. "server -v" shows that a command answers --version with 1.0, not the program's 0.8.0.
CliCase const kCliCases[] = {
    {"NoArgumentsPrintsNothing", "", 255, ""},
    {"ProgramVersion", "--version", 0, "0.8.0\n"},
    {"ProgramVersionShort", "-v", 0, "0.8.0\n"},
    {"CommandVersion", "license --version", 0, "1.0\n"},
    {"EveryCommandAnswersOneDotZero", "server -v", 0, "1.0\n"},
    {"CommandHelp", "license --help", 0, kLicenseHelp},
    {"HelpWinsOverLaterErrors", "license --help --foo", 0, kLicenseHelp},
    {"UnknownLibrary", "license --library nope", 1, "No library with name nope found.\n"},
    {"LibraryNamesAreCaseSensitive", "license --library libYAML", 1,
     "No library with name libYAML found.\n"},
    {"LibraryWithoutName", "license --library", 1, "Too few arguments for '--library'.\n"},
    {"ListWrapsAtEightyColumns", "license --list", 0, kLibraryList},
    {"ListWinsOverLibrary", "license --list --library nope", 0, kLibraryList},
    {"UnknownOption", "--foo", 1, "Unknown argument: --foo\n"},
    {"UnknownCommandOption", "credits --foo", 1, "Unknown argument: --foo\n"},
    {"MistypedCommandNearTheEnd", "credit", 1,
     "Failed to parse 'credit', did you mean 'credits'\n"},
    {"MistypedCommand", "licence", 1, "Failed to parse 'licence', did you mean 'license'\n"},
    {"WordAfterCommand", "server now", 1, "Zero positional arguments expected\n"},
    {"ServerDoesNothingVisible", "server", 0, ""},
};

class CorvaneProgramTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CorvaneProgramTest, PrintsAndExitsWithStatus) {
  RunResult const result = runCli(GetParam().arguments);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CorvaneProgramTest, ::testing::ValuesIn(kCliCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The commands that have landed so far, as the root usage line lists them.
std::vector<std::string> registeredCommands(std::string const& help) {
  // Takes the text between the first '{' and the next '}' of the usage line and splits it on
  // commas, so "{credits,format}" gives credits and format.
  auto const open = help.find('{');
  auto const close = help.find('}', open);
  std::vector<std::string> names;
  std::istringstream list(help.substr(open + 1, close - open - 1));
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

TEST(CorvaneProgram, RootHelpListsOptionsAndCommandsInTheirFixedOrder) {
  // The order the root help must show, which is not alphabetical.
  std::vector<std::string> const fixedOrder = {"credits", "format",   "license", "lint",
                                               "diff",    "generate", "i18n",    "server"};
  // Both spellings of the help option must print the same text.
  for (auto const* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    RunResult const result = runCli(option);
    EXPECT_EQ(result.status, 0);
    auto const commands = registeredCommands(result.output);
    EXPECT_EQ(commands, fixedOrder);
    std::string expected = "Usage: corvane [--help] [--version] {";
    // Rebuilds the usage line from the parsed names, so the fixed parts around the brace list are
    // compared exactly.
    for (auto const& name : commands) expected += (name == commands.front() ? "" : ",") + name;
    expected +=
        "}\n"
        "\n"
        "Optional arguments:\n"
        "  -h, --help     shows help message and exits \n"
        "  -v, --version  prints version information and exits \n"
        "\n"
        "Subcommands:\n";
    ASSERT_THAT(result.output, StartsWith(expected));
    // One line per command: the name in a field of 13 columns, a space, its description.
    std::istringstream lines(result.output.substr(expected.size()));
    std::string line;
    for (auto const& name : commands) {
      ASSERT_TRUE(std::getline(lines, line)) << name;
      // For example, "lint" gets 9 padding spaces; with the two-space indent and the separating
      // space, its description starts at column 17.
      EXPECT_THAT(line, StartsWith("  " + name + std::string(13 - name.size(), ' ') + " "));
    }
    // Nothing may follow the last command's line.
    EXPECT_FALSE(std::getline(lines, line)) << line;
    EXPECT_THAT(result.output,
                HasSubstr("\n  credits       Show credits to 3rd party libraries used in this "
                          "project.\n"));
    EXPECT_THAT(result.output,
                HasSubstr("\n  license       Show licenses of 3rd party libraries used in this "
                          "project.\n"));
    EXPECT_THAT(result.output, HasSubstr("\n  server        Starts mock server.\n"));
    EXPECT_THAT(result.output,
                HasSubstr("\n  generate      Generate code and documentation from an "
                          "OpenAPI file.\n"));
  }
}

TEST(CorvaneProgram, UnknownCommandSuggestsTheClosestRegisteredOne) {
  RunResult const result = runCli("bogus");
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.output, StartsWith("Failed to parse 'bogus', did you mean '"));
  // The suggestion starts after " mean '", which is 7 characters, and ends before the closing
  // "'\n", the last two characters of the output.
  std::string const suggested = result.output.substr(result.output.find(" mean '") + 7);
  auto const commands = registeredCommands(runCli("--help").output);
  // Whatever is suggested must be one of the commands the root help lists.
  EXPECT_THAT(commands, ::testing::Contains(suggested.substr(0, suggested.size() - 2)));
}

TEST(CorvaneProgram, LicenseWithoutOptionsPrintsOurOwnLicence) {
  RunResult const result = runCli("license");
  EXPECT_EQ(result.status, 0);
  // Without options, license prints the project's own MIT licence, with a leading newline and
  // three trailing ones.
  EXPECT_THAT(result.output, StartsWith("\nMIT License\n\nCopyright (c) "));
  EXPECT_THAT(result.output, ::testing::EndsWith("SOFTWARE.\n\n\n"));
}

TEST(CorvaneProgram, LibraryLicenceIsPrintedUnindented) {
  RunResult const result = runCli("license --library PCRE2");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, StartsWith("\nCopyright (c) "));
  EXPECT_THAT(result.output, HasSubstr("\nRedistribution and use in source and binary forms"));
  // Here, unindented means that no line begins with eight spaces.
  EXPECT_THAT(result.output, Not(HasSubstr("\n        ")));
  EXPECT_THAT(result.output, ::testing::EndsWith("\n\n\n"));
}

TEST(CorvaneProgram, HunSpellPrintsBothPartsOfItsLicence) {
  RunResult const result = runCli("license --library HunSpell");
  EXPECT_EQ(result.status, 0);
  // The three positions must increase and the exhibit must be found, so both parts of the licence
  // are printed in order.
  auto const section3 = result.output.find("\n3. Distribution Obligations.");
  auto const section4 = result.output.find("\n4. Inability to Comply");
  auto const exhibit = result.output.find("\nEXHIBIT A");
  EXPECT_LT(section3, section4);
  EXPECT_LT(section4, exhibit);
  EXPECT_NE(exhibit, std::string::npos);
}

TEST(CorvaneProgram, CreditsListEveryLibraryWithItsPage) {
  RunResult const result = runCli("credits");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output, StartsWith("Corvane uses the following open-source libraries:\n\n"
                                        "- {fmt} (https://github.com/fmtlib/fmt)\n"
                                        "    C++ formatting library.\n\n"
                                        "- GoogleTest (https://github.com/google/googletest)\n"));
  EXPECT_THAT(
      result.output,
      HasSubstr("- PCRE2 (https://github.com/PCRE2Project/pcre2)\n"
                "    Perl-compatible regular expressions. Corvane uses it for every regular "
                "expression.\n\n"));
  EXPECT_THAT(result.output,
              ::testing::EndsWith("- libyaml (https://github.com/yaml/libyaml)\n"
                                  "    A C library for parsing and emitting YAML.\n\n"
                                  "- mimalloc (https://github.com/microsoft/mimalloc)\n"
                                  "    A compact general purpose allocator. Corvane uses it for "
                                  "all memory allocation.\n\n"));
  // Counts entries by each newline-dash-space. The first entry follows a blank line, so it is
  // counted too, and the ten entries match the ten names of kLibraryList.
  std::size_t entries = 0;
  for (auto at = result.output.find("\n- "); at != std::string::npos;
       at = result.output.find("\n- ", at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 10u);
}

TEST(CorvaneProgram, TraceFileHoldsTheSpansOfTheLastRunOnly) {
  std::filesystem::path const traceFile =
      corvane::test_support::testFolder() / ".corvane.telemetry";
  // Running server and then credits in the same folder shows that each run rewrites the trace file
  // rather than appending to it.
  ASSERT_EQ(runCli("server").status, 0);
  EXPECT_THAT(readFile(traceFile), HasSubstr("cli_command_server"));
  ASSERT_EQ(runCli("credits").status, 0);
  std::string const trace = readFile(traceFile);
  EXPECT_THAT(trace, HasSubstr("cli_command_credits"));
  EXPECT_THAT(trace, Not(HasSubstr("cli_command_server")));
}

// The span names of a trace file in the order their records were written (a span is written when it
// ends, so a parent follows its children).
std::vector<std::string> spanNames(std::string const& trace) {
  // Keeps the third whitespace-separated field of each line whose first field is "name": the
  // fields name, :, read give read. Other lines, and lines with fewer than three fields, are
  // skipped.
  std::vector<std::string> names;
  std::istringstream lines(trace);
  std::string key;
  std::string colon;
  std::string name;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    if (fields >> key >> colon >> name && key == "name") names.push_back(name);
  }
  return names;
}

// One whole run of a command: its arguments, its exit status, the required tail of its standard
// output and every span in the order they end.
struct CompleteRunCase {
  char const* name;
  std::string arguments;
  int status;
  std::string outputEnd;           // how standard output must end: nothing may be cut off
  std::vector<std::string> spans;  // every span, in the order they end
};

std::string lintFixture(char const* name) {
  return std::filesystem::canonical(corvane::cli_test::dataDir() / "lint" / name).string();
}

// Lint with the unix formatter and a configuration fixture; each case appends the files to lint.
std::string const kLintUnix =
    "lint --formatter unix --config " + lintFixture("config_operation_id_defined.json") + " ";

// Each linted file adds parseJV, read, check, format and process, and the command's span ends
// last. Two files repeat that group, and the single problem comes from the second. A file that
// cannot be read stops after read, with status 1 and output ending in the file name. Lint exits 0
// even when it reports a problem.
std::vector<CompleteRunCase> const kCompleteRunCases = {
    {"Lint",
     kLintUnix + lintFixture("missing_operation_id.json"),
     0,
     "\n1 problems\n",
     {"parseJV", "read", "check", "format", "process", "cli_command_lint"}},
    {"LintTwoFiles",
     kLintUnix + lintFixture("clean.json") + " " + lintFixture("missing_operation_id.json"),
     0,
     "\n1 problems\n",
     {"parseJV", "read", "check", "format", "process", "parseJV", "read", "check", "format",
      "process", "cli_command_lint"}},
    {"LintOfAMissingFileFails",
     "lint no-such-file.yaml",
     1,
     "no-such-file.yaml\n",
     {"read", "cli_command_lint"}},
    {"Diff",
     "diff --formatter json " + lintFixture("clean.json") + " " + lintFixture("clean.json"),
     0,
     "}\n",
     {"parseJV", "read_source", "parseJV", "read_dest", "process", "format", "cli_command_diff"}},
    {"Format",
     "format --output formatted.yaml " + lintFixture("clean.json"),
     0,
     "",
     {"read", "cli_command_format"}},
};

class CompleteRunTest : public ::testing::TestWithParam<CompleteRunCase> {};

// The process ends without freeing what it read; everything it printed, wrote and traced must still
// be complete when it has ended, on success and on failure alike.
TEST_P(CompleteRunTest, OutputAndTraceAreComplete) {
  CompleteRunCase const& run = GetParam();
  RunResult const result = runCli(run.arguments);
  EXPECT_EQ(result.status, run.status) << result.output;
  // This guard keeps the substr below from being given a start past the end, which would throw
  // instead of failing the check.
  ASSERT_GE(result.output.size(), run.outputEnd.size()) << result.output;
  EXPECT_EQ(result.output.substr(result.output.size() - run.outputEnd.size()), run.outputEnd)
      << result.output;
  // The trace file is read from the test folder, where runCli runs the program.
  std::string const trace = readFile(corvane::test_support::testFolder() / ".corvane.telemetry");
  EXPECT_EQ(spanNames(trace), run.spans) << trace;
}

INSTANTIATE_TEST_SUITE_P(CorvaneProgram, CompleteRunTest, ::testing::ValuesIn(kCompleteRunCases),
                         [](auto const& testInfo) { return std::string(testInfo.param.name); });

TEST(CorvaneProgram, FormatWritesTheWholeFileBeforeTheProcessEnds) {
  std::filesystem::path const output = corvane::test_support::testFolder() / "formatted.json";
  ASSERT_EQ(runCli("format --output " + output.string() + " " + lintFixture("clean.json")).status,
            0);
  // Both ends are checked, so a file cut short before the process ended is caught.
  std::string const written = readFile(output);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back(), '\n');
  EXPECT_EQ(written.front(), '{');
}

// Neither reports nor messages may carry the folder the program was built from: it exists on the
// building machine only.
TEST(CorvaneProgram, BinaryHoldsNoSourceFolderPath) {
  // Reads the whole executable into memory and searches its bytes for the source folder's path.
  std::string const binary = readFile(corvane::test_support::buildPath(CORVANE_BIN));
  ASSERT_FALSE(binary.empty());
  EXPECT_EQ(binary.find(corvane::test_support::sourcePath().string()), std::string::npos);
}

}  // namespace
