// Runs `corvane lint` on small fixtures and compares whole outputs and exit statuses.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "cli_test_support.h"
#include "corvane/test_support/tree_paths.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;

using corvane::cli_test::fixture;

// Shared inputs: a configuration that turns on the operation-id-defined rule, a document with one
// operation lacking an ID, and a document that rule finds nothing in.
std::string const kConfig = "--config " + fixture("lint", "config_operation_id_defined.json");
std::string const kDocument = fixture("lint", "missing_operation_id.json");
std::string const kClean = fixture("lint", "clean.json");

// One formatter and the whole output it must print for the finding document and for the clean one.
struct FormatCase {
  char const* name;
  char const* formatter;
  std::string finding;  // the report of the operation without ID
  std::string empty;    // the report of the clean document
};

std::vector<FormatCase> const kFormatCases = {
    {"Unix", "unix",
     kDocument + ":9:14: Operation ID is not defined. [Error/operation-id-defined]\n\n1 problems\n",
     ""},
    {"Compact", "compact",
     kDocument + ": line 9, col 14, Error - Operation ID is not defined. (operation-id-defined)\n"
                 "\n1 problems\n",
     ""},
    {"VisualStudio", "visualstudio",
     kDocument + "(9,14): error operation-id-defined : Operation ID is not defined.\n", ""},
    {"Stylish", "stylish",
     kDocument + "\n  \x1b[2;37m9:14  \x1b[0;31merror\x1b[0m  Operation ID is not defined  "
                 "\x1b[2;37moperation-id-defined\n"
                 "\n  \x1b[0m1 issues (1 errors, 0 warnings)\n\n",
     "\n"},
    {"Json", "json",
     "[\n  {\n    \"filePath\": \"" + kDocument +
         "\",\n"
         "    \"messages\": [\n"
         "      {\n"
         "        \"column\": 14,\n"
         "        \"line\": 9,\n"
         "        \"message\": \"Operation ID is not defined\",\n"
         "        \"ruleId\": \"operation-id-defined\",\n"
         "        \"severity\": \"error\"\n"
         "      }\n"
         "    ]\n"
         "  }\n"
         "]\n\n",
     "[\n\n]\n\n"},
    {"Tap", "tap",
     "TAP version 14\n1..1\nnot ok - " + kDocument +
         "\n"
         "  ---\n"
         "  errorCount: 1\n"
         "  issues:\n"
         "  - column: 14\n"
         "    line: 9\n"
         "    message: Operation ID is not defined\n"
         "    ruleId: operation-id-defined\n"
         "    severity: error\n"
         "  severity: error\n"
         "  warningCount: 0\n"
         "  \n"
         "  ...\n",
     "TAP version 14\n1..0\n"},
    {"Checkstyle", "checkstyle",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<checkstyle version=\"1.0.0\">\n  <file name=\"" +
         kDocument +
         "\">\n    \n"
         "      <error line=\"9\" severity=\"error\" message=\"Operation ID is not defined\" "
         "source=\"operation-id-defined\"/>\n"
         "    \n  </file>\n</checkstyle>",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<checkstyle version=\"1.0.0\"></checkstyle>"},
    {"Junit", "junit",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<testsuites>\n"
     "  <testsuite package=\"corvane\" time=\"0\" tests=\"1\" errors=\"1\" name=\"" +
         kDocument +
         "\">\n    \n"
         "      <testcase name=\"corvane.operation-id-defined\" "
         "classname=\"corvane.operation-id-defined\" time=\"0\">\n"
         "        <failure message=\"Operation ID is not defined\">line 9, col 14, Error - "
         "Operation ID "
         "is not defined. (operation-id-defined)</failure>\n"
         "      </testcase>\n    \n  </testsuite>\n</testsuites>",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<testsuites></testsuites>"},
};

class LintFormatTest : public ::testing::TestWithParam<FormatCase> {};

// The status is 0 even though the finding has Error severity, so findings alone do not fail the
// command.
TEST_P(LintFormatTest, ReportsTheFinding) {
  RunResult const result =
      runCli("lint " + kConfig + " --formatter " + GetParam().formatter + " " + kDocument);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, GetParam().finding);
}

TEST_P(LintFormatTest, ReportsACleanDocument) {
  RunResult const result =
      runCli("lint " + kConfig + " --formatter " + GetParam().formatter + " " + kClean);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(Formats, LintFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// File names are bytes. The reports that must be UTF-8 (a JSON document, an HTML page) show a name
// in another encoding with U+FFFD; the XML reports do so already.
TEST(LintCommand, ReportsThatMustBeUtf8ReplaceTheBytesOfAForeignFileName) {
  fs::path const& folder = corvane::test_support::testFolder();
  // The name holds the lone byte 0xE9, which is not valid UTF-8 on its own; the folder is the
  // test's own, so the copy never meets an older file.
  fs::path const file = folder / "caf\xE9.json";
  fs::copy_file(kDocument, file);
  for (char const* formatter : {"json", "html", "checkstyle", "junit"}) {
    SCOPED_TRACE(formatter);
    RunResult const result =
        runCli("lint " + kConfig + " --formatter " + formatter + " '" + file.string() + "'");
    EXPECT_EQ(result.status, 0);
    // The raw byte must be gone, and EF BF BD is U+FFFD in UTF-8, put where the byte stood.
    EXPECT_EQ(result.output.find('\xE9'), std::string::npos);
    EXPECT_NE(result.output.find("caf\xEF\xBF\xBD.json"), std::string::npos) << result.output;
  }
}

// A YAML file that holds no document says so, with no made-up position.
TEST(LintCommand, AnEmptyDocumentIsNamedAsSuch) {
  fs::path const& folder = corvane::test_support::testFolder();
  std::ofstream(folder / "empty.yaml") << "# nothing yet\n";
  // Run with the folder as working directory, so the message names the file just as it was given.
  RunResult const result = runCli("lint empty.yaml", folder);
  EXPECT_EQ(result.status, 1);
  // A comment-only YAML file is a failure with status 1, and the message carries no line or
  // column.
  EXPECT_EQ(result.output, "Invalid OpenAPI document empty.yaml:\nThe document is empty\n\n");
}

// The page is long; what matters is the finding's row and its link to the rule's documentation,
// the installed copy unless the build names another.
TEST(LintCommand, HtmlReportLinksTheRuleToTheInstalledDocs) {
  RunResult const result = runCli("lint " + kConfig + " --formatter html " + kDocument);
  EXPECT_EQ(result.status, 0);
  // rfind with position 0 matches only at the start, so this checks that the page begins with the
  // doctype.
  EXPECT_EQ(result.output.rfind("<!DOCTYPE html>\n", 0), 0u) << result.output;
  for (std::string const& part :
       {"<caption>" + kDocument + "</caption>",
        std::string("<td class=\"pos\">9:14</td>\n          <td class=\"error\">Error</td>\n"
                    "          <td>Operation ID is not defined</td>"),
        std::string("<a href=\"" CORVANE_DOCS_BASE
                    "/rules.md#operation-id-defined\">operation-id-defined</a>")}) {
    EXPECT_NE(result.output.find(part), std::string::npos) << part;
  }
  // The link uses the build's docs base, and the page must not point into the source tree's docs
  // folder.
  EXPECT_EQ(result.output.find(corvane::test_support::sourcePath("docs").string()),
            std::string::npos);
}

// The unix report of the finding document, reused where one or more such reports are followed by
// more output.
std::string const kUnixFinding =
    kDocument + ":9:14: Operation ID is not defined. [Error/operation-id-defined]\n\n1 problems\n";

// What the recommended rule set finds in the fixture that the configured rules find clean.
std::string const kCleanUnderRecommended =
    kClean + ":1:1: No servers defined. [Warning/servers-defined]\n" + kClean +
    ":3:11: Info summary is missing or empty. [Error/info-defined]\n" + kClean +
    ":3:11: Info description is missing or empty. [Error/info-defined]\n" + kClean +
    ":9:14: Operation has no meaningful description. [Error/operation-description-defined]\n" +
    kClean + ":9:14: Security requirement is not defined. [Warning/operation-security-defined]\n" +
    kClean +
    ":9:14: Operation must have at least one success response. "
    "[Error/operation-success-response]\n" +
    kClean +
    ":9:14: Operation has no tags defined. [Warning/operation-tags-defined]\n\n7 problems\n";

// One command line with the exact combined output and exit status it must give.
struct CommandCase {
  char const* name;
  std::string arguments;
  int status;
  std::string output;
};

// Formatter names are case-sensitive: Stylish is refused before any file is read. An unknown rule
// fails the configuration with status 1. An unknown ruleset is only reported, and the findings
// follow with status 0. With no configuration, a configuration without a lint section, or a
// trailing --config with no value, the recommended rules apply, giving seven problems for the
// clean fixture.
std::vector<CommandCase> const kCommandCases = {
    {"UnknownFormatterStopsBeforeReading", "lint " + kConfig + " --formatter Stylish " + kDocument,
     1, "Formatter not found: Stylish\n"},
    {"UnknownRuleIsAConfigurationError",
     "lint --config " + fixture("lint", "config_unknown_rule.json") + " " + kDocument, 1,
     "Cannot load rule: Rule not found: no-such-rule\nError reading configuration file " +
         fixture("lint", "config_unknown_rule.json") +
         " (line 1) at /commands/lint/rules/no-such-rule: Invalid rule configuration\n"},
    {"UnknownRulesetIsReportedAndSkipped",
     "lint --config " + fixture("lint", "config_unknown_ruleset.json") + " --formatter unix " +
         kDocument,
     0, "Cannot load ruleset: Ruleset not found: nope\n" + kUnixFinding},
    {"EachFileReportsItsOwnIssues",
     "lint " + kConfig + " --formatter unix " + kDocument + " " + kClean + " " + kDocument, 0,
     kUnixFinding + kUnixFinding},
    {"WithoutConfigurationExtendsRecommended", "lint --formatter unix " + kClean, 0,
     kCleanUnderRecommended},
    {"ConfigurationWithoutLintSectionExtendsRecommended",
     "lint --config " + fixture("lint", "config_formats_only.json") + " --formatter unix " + kClean,
     0, kCleanUnderRecommended},
    {"ConfigOptionWithoutValueMeansNoConfiguration",
     "lint --formatter unix " + kClean + " --config", 0, kCleanUnderRecommended},
    {"Help", "lint --help", 0,
     "Usage: corvane lint [--help] [--version] [--config [CONFIG]] [--fix] [--formatter VAR] "
     "FILES...\n"
     "\n"
     "Lint one or more OpenAPI files.\n"
     "\n"
     "Positional arguments:\n"
     "  files          Path to OpenAPI files to lint. \n"
     "\n"
     "Optional arguments:\n"
     "  -h, --help     shows help message and exits \n"
     "  -v, --version  prints version information and exits \n"
     "  --config       Path to the configuration file. \n"
     "  --fix          Automatically fixes problems where possible. \n"
     "  --formatter    Specifies the formatter \n"},
};

class LintCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(LintCommandTest, PrintsAndExits) {
  RunResult const result = runCli(GetParam().arguments);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Runs, LintCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Files are handled in order: the first file's report is printed in full before the missing second
// one fails the run with status 1.
TEST(LintCommand, MissingSecondFileFailsAfterTheFirstReport) {
  std::string const missing = corvane::cli_test::dataDir() / "lint" / "missing.json";
  RunResult const result =
      runCli("lint " + kConfig + " --formatter unix " + kDocument + " " + missing);
  EXPECT_EQ(result.status, 1);
  // The missing file is named twice, once as the invalid document and once in the open error.
  EXPECT_EQ(result.output, kUnixFinding + "Invalid OpenAPI document " + missing +
                               ":\nCannot open file: " + missing + "\n");
}

// Among several files, the refusal says which one the reader refused.
TEST(LintCommand, RefusedDocumentIsNamed) {
  // The path is made canonical before it goes on the command line, and the expected message names
  // that same path.
  std::string const rejected =
      fs::canonical(corvane::cli_test::dataDir() / "diff" / "rejected.json");
  RunResult const result =
      runCli("lint " + kConfig + " --formatter unix " + kDocument + " " + rejected);
  EXPECT_EQ(result.status, 1);
  // Only the start is compared: the first file's report, then the refusal naming the second file
  // and the cause's first words; any location after it is not fixed here.
  EXPECT_EQ(result.output.rfind(kUnixFinding + "Invalid OpenAPI document " + rejected +
                                    ":\nA string value is expected for 'title'.",
                                0),
            0u)
      << result.output;
}

// The fix sorts the tags and rewrites the file; the check after it finds nothing.
TEST(LintCommand, FixSortsTagsAndRewritesTheFile) {
  fs::path const& folder = corvane::test_support::testFolder();
  fs::path const file = folder / "tags.json";
  // overwrite_existing replaces a copy left in the folder, and the fix then edits only this copy,
  // never the fixture.
  fs::copy_file(fixture("lint", "unsorted_tags.json"), file, fs::copy_options::overwrite_existing);
  std::string const config = "--config " + fixture("lint", "config_tags_sorted.json");

  RunResult const fixed = runCli("lint " + config + " --fix --formatter unix " + file.string());
  EXPECT_EQ(fixed.status, 0);
  EXPECT_EQ(fixed.output, "");
  std::string const text = readFile(file);
  // After the fix the tags follow byte order: "A" before "a" before "b", since upper-case letters
  // sort below lower-case ones.
  std::size_t const upper = text.find("\"A\"");
  std::size_t const lower = text.find("\"a\"");
  std::size_t const last = text.find("\"b\"");
  EXPECT_TRUE(upper < lower && lower < last) << text;

  // A second run without --fix prints nothing, so the rewritten file passes the same rule it was
  // fixed for.
  RunResult const again = runCli("lint " + config + " --formatter unix " + file.string());
  EXPECT_EQ(again.output, "");
}

// The fix rewrites the whole file: a parameter given by a reference to a later path keeps its
// place, so ".../parameters/1" still names dep_id and the file reads back.
TEST(LintCommand, FixKeepsTheOrderOfParameterLists) {
  fs::path const& folder = corvane::test_support::testFolder();
  fs::path const file = folder / "apps.yaml";
  // The fixture's first parameter refers to a parameter of a later path by its index.
  fs::copy_file(corvane::cli_test::dataDir() / "forward_parameter_refs.yaml", file,
                fs::copy_options::overwrite_existing);
  std::string const config = "--config " + fixture("lint", "config_tags_sorted.json");

  RunResult const fixed = runCli("lint " + config + " --fix --formatter unix " + file.string());
  EXPECT_EQ(fixed.status, 0);
  EXPECT_EQ(fixed.output, "");
  std::string const text = readFile(file);
  // The reference stays first and dep_id second. If the fix reordered the list, index 1 would no
  // longer name dep_id, and the re-read below would fail or report.
  EXPECT_NE(text.find("      parameters:\n"
                      "      - $ref: \"#/paths/~1z~1%7Bapp_id%7D/get/parameters/0\"\n"
                      "      - name: dep_id\n"),
            std::string::npos)
      << text;
  RunResult const again = runCli("lint " + config + " --formatter unix " + file.string());
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output, "");
}

// A file that already meets the rule must stay the same byte for byte: its comments, inline
// comment and flow-style mappings included.
TEST(LintCommand, FixLeavesACleanFileByteForByte) {
  fs::path const& folder = corvane::test_support::testFolder();
  fs::path const file = folder / "clean.yaml";
  std::string const text =
      "# kept as written\n"
      "openapi: 3.1.0\n"
      "info: {title: Pets, version: 1.0.0}\n"
      "paths: {}\n"
      "tags:\n"
      "  - name: a   # first\n"
      "  - name: b\n";
  std::ofstream(file) << text;
  RunResult const result = runCli("lint --config " + fixture("lint", "config_tags_sorted.json") +
                                  " --fix --formatter unix " + file.string());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  // Equality with the input also shows that nothing was reformatted or re-indented, not only that
  // the tags kept their order.
  EXPECT_EQ(readFile(file), text);
}

}  // namespace

// YAML positions count lines and columns from 1, as JSON positions do: the operation's mapping
// starts on line 8, column 7.
TEST(LintCommand, YamlPositionsCountFromOne) {
  std::string const document = fixture("lint", "missing_operation_id.yaml");
  // kConfig and kDocument come from the unnamed namespace above and stay visible here, below its
  // close.
  RunResult const result = runCli("lint " + kConfig + " --formatter unix " + document);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, document +
                               ":8:7: Operation ID is not defined. [Error/operation-id-defined]\n"
                               "\n1 problems\n");
}

// A document the value layer refuses is named with the line, column and cause.
TEST(LintCommand, ReadErrorsAreLocated) {
  std::string const document = fixture("lint", "duplicate_key.yaml");
  RunResult const result = runCli("lint " + kConfig + " --formatter unix " + document);
  EXPECT_EQ(result.status, 1);
  // The cause carries the file name and the line and column, 4 and 3, of the second title key, so
  // the reader's own position reaches the message.
  EXPECT_EQ(result.output, "Invalid OpenAPI document " + document + ":\nFailed to parse YAML: " +
                               document + ":4:3: Duplicate key 'title'\n");
}
