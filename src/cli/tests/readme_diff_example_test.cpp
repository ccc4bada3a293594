// Runs the diff configuration that the README offers for new optional parameters, taken from the
// README's own text, so that the advice and what the program does cannot drift apart.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;

constexpr std::string_view kAdvice = "**A new optional parameter is rated breaking.**";

// The first YAML block after the advice, without the indentation of the list item it sits in.
// Empty when the README no longer holds it.
std::string readmeDiffConfiguration() {
  std::string const readme = readFile(corvane::test_support::sourcePath("README.md"));
  // Each search starts where the one before it matched, so the block must come after the advice
  // text and its yaml fence must come before any other fence; if any of the three is missing, the
  // result is empty.
  std::size_t const advice = readme.find(kAdvice);
  if (advice == std::string::npos) return "";
  constexpr std::string_view kOpening = "```yaml\n";
  std::size_t const opening = readme.find(kOpening, advice);
  if (opening == std::string::npos) return "";
  std::size_t const start = opening + kOpening.size();
  std::size_t const closing = readme.find("```", start);
  if (closing == std::string::npos) return "";
  // Finds the start of the line holding the opening fence; when that fence sits on the README's
  // first line, rfind returns npos and adding one gives 0.
  std::size_t const openingLine = readme.rfind('\n', opening) + 1;
  std::size_t const closingLine = readme.rfind('\n', closing) + 1;
  // Whatever precedes the fence on its line counts as indentation; for a fence line of "
  // ```yaml" the indent is three spaces.
  std::string const indent = readme.substr(openingLine, opening - openingLine);
  std::string block;
  std::size_t line = start;
  // The loop stops at the start of the line holding the closing fence, so that line and its
  // indentation are left out of the block.
  while (line < closingLine) {
    std::size_t const end = readme.find('\n', line) + 1;
    std::string_view const text(readme.data() + line, end - line);
    // Only lines that begin with the full indent lose it; a line without that prefix, such as an
    // empty one, is kept whole.
    block += text.substr(0, indent.size()) == indent ? text.substr(indent.size()) : text;
    line = end;
  }
  return block;
}

// One operation with a query parameter; `added` is a further entry of its parameter list.
std::string listPetsWith(std::string const& added) {
  // `added` must be a complete list entry, indented eight spaces and ending in a newline; an empty
  // string gives the document with `limit` as the only parameter.
  return "openapi: 3.0.3\n"
         "info: {title: Pets, version: 1.0.0}\n"
         "paths:\n"
         "  /pets:\n"
         "    get:\n"
         "      operationId: listPets\n"
         "      parameters:\n"
         "        - {name: limit, in: query, schema: {type: integer}}\n" +
         added +
         "      responses:\n"
         "        '200': {description: ok}\n";
}

// `configured` chooses whether the README configuration is passed; `status` and `verdict` are the
// expected exit status and the whole output of the status report.
struct ParameterCase {
  char const* name;
  char const* added;
  bool configured;
  int status;
  char const* verdict;
};

constexpr ParameterCase kParameterCases[] = {
    {"OptionalQueryIsBreakingUnderTheRecommendedRules",
     "        - {name: q, in: query, schema: {type: string}}\n", false, 1, "Breaking changes\n"},
    {"OptionalQueryIsNonBreaking", "        - {name: q, in: query, schema: {type: string}}\n", true,
     0, "Non-breaking changes\n"},
    {"RequiredQueryStaysBreaking",
     "        - {name: q, in: query, required: true, schema: {type: string}}\n", true, 1,
     "Breaking changes\n"},
    {"OptionalHeaderIsNonBreaking",
     "        - {name: X-Trace, in: header, schema: {type: string}}\n", true, 0,
     "Non-breaking changes\n"},
    {"RequiredHeaderStaysBreaking",
     "        - {name: X-Trace, in: header, required: true, schema: {type: string}}\n", true, 1,
     "Breaking changes\n"},
};

class ReadmeDiffExampleTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ReadmeDiffExampleTest, RatesTheNewParameterAsTheReadmeSays) {
  std::string const configuration = readmeDiffConfiguration();
  // An empty block fails here as well, so a missing advice, fence or rule stops the test with what
  // was extracted.
  ASSERT_NE(configuration.find("required: {add: breaking}"), std::string::npos)
      << "README advice not found or changed:\n"
      << configuration;
  fs::path const dir = corvane::test_support::testFolder();
  std::ofstream(dir / "diff.yaml", std::ios::binary) << configuration;
  std::ofstream(dir / "before.yaml", std::ios::binary) << listPetsWith("");
  std::ofstream(dir / "after.yaml", std::ios::binary) << listPetsWith(GetParam().added);
  // The relative file names resolve because the program runs in `dir`.
  std::string const options = GetParam().configured ? "--config diff.yaml " : "";
  RunResult const result =
      runCli("diff --report status " + options + "before.yaml after.yaml", dir);
  EXPECT_EQ(result.output, GetParam().verdict);
  EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(NewParameters, ReadmeDiffExampleTest, ::testing::ValuesIn(kParameterCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
