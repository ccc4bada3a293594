// The linter with the built-in rule sets: what a lint without configuration reports about
// schema bounds, and the fixes of tags-sorted and schema-enum-no-duplicates written back to the
// linted file.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"

namespace corvane::openapi_lint {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two component schemas with a format but no bounds, an int64 integer and a double number; the
// bounds tests lint this same text.
constexpr char const* kUnboundedNumbers = R"(openapi: 3.1.0
info:
  title: Sizes
  version: "1.0"
paths: {}
components:
  schemas:
    Count:
      type: integer
      format: int64
    Weight:
      type: number
      format: double
)";

// The file sits in the test framework's temp folder; each test passes its own name, so tests do
// not share a file. The temporary ofstream is flushed and closed at the end of the statement.
fs::path writeFile(std::string const& name, std::string const& text) {
  fs::path const file = fs::path(::testing::TempDir()) / name;
  std::ofstream(file) << text;
  return file;
}

// Reads the whole file back, so the tests can see what an auto-fix wrote.
std::string readFile(fs::path const& file) {
  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

// Registers the built-in rules before each test; the linter prints to `out`.
class LintDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { registerStandardStuff(); }

  // Lints the file and returns "<rule id>: <message>" of the issues of `ruleId`.
  std::vector<std::string> lint(fs::path const& file, char const* ruleId) {
    // Despite the comment above, only the message of each matching issue is returned, in the order
    // the result holds them.
    auto const document = openapi::checkedReadFromFile(file);
    linter.process(document.get(), file.string());
    std::vector<std::string> found;
    for (Issue const& issue : linter.context().result.issues()) {
      if (issue.ruleId == ruleId) found.push_back(issue.message);
    }
    return found;
  }

  // Extends exactly one built-in rule set through the same JSON form a configuration file uses.
  void extend(char const* setId) {
    auto const config =
        jv::readString(std::string(R"({"extends": [")") + setId + R"("]})", FileFormat::JSON);
    linter.setConfig(config->root());
  }

  std::ostringstream out;
  // Declared after `out` because members are built in declaration order and the linter is given
  // the stream at construction.
  Linter linter{out};
};

TEST_F(LintDefaultsTest, DefaultConfigurationAsksNumbersOnlyForBounds) {
  fs::path const file = writeFile("lint_defaults_bounds.yaml", kUnboundedNumbers);
  // Under the default configuration only Weight, the number schema, is reported; Count, the
  // integer, is not.
  linter.setDefaultConfig();
  EXPECT_THAT(lint(file, "schema-constraints"),
              ElementsAre("Numeric schema does not define constraints restricting its range"));
  EXPECT_EQ(linter.rules().at("schema-constraints")->severity(), Severity::warning);
}

TEST_F(LintDefaultsTest, AllAndStrictAskIntegersToo) {
  fs::path const file = writeFile("lint_defaults_bounds_all.yaml", kUnboundedNumbers);
  // Each pass extends the same linter again; both sets report Count's message before Weight's,
  // matching the schemas' order in the document.
  for (char const* setId : {"all", "strict"}) {
    SCOPED_TRACE(setId);
    extend(setId);
    EXPECT_THAT(lint(file, "schema-constraints"),
                ElementsAre("Integer schema does not define constraints restricting its range",
                            "Numeric schema does not define constraints restricting its range"));
  }
}

TEST_F(LintDefaultsTest, FixesAreWrittenBackAndLeaveNothingToReport) {
  fs::path const file = writeFile("lint_defaults_fix.yaml", R"(openapi: 3.1.0
info:
  title: Letters
  version: "1.0"
tags:
  - name: b
  - name: A
  - name: a
paths: {}
components:
  schemas:
    Letter:
      type: string
      enum: [a, b, a, a]
)");
  // Only the two fixable rules are enabled, at error, so any issue left after the fix would show
  // here.
  auto const config =
      jv::readString(R"({"rules": {"tags-sorted": "error", "schema-enum-no-duplicates": "error"}})",
                     FileFormat::JSON);
  linter.setConfig(config->root());
  linter.setAutoFix(true);
  auto const document = openapi::checkedReadFromFile(file);
  linter.process(document.get(), file.string());
  // An empty issue list means fixed problems are not reported.
  EXPECT_THAT(linter.context().result.issues(), IsEmpty());

  auto const written = jv::readString(readFile(file), FileFormat::YAML);
  std::vector<std::string> tags;
  for (jv::JV const* tag : written->root()->arrayProperty("tags")->arrayValue()) {
    tags.emplace_back(tag->stringPropertyValue("name"));
  }
  // Sorted by byte order, so "A" comes before "a".
  EXPECT_THAT(tags, ElementsAre("A", "a", "b"));
  std::vector<std::string> letters;
  jv::JV const* const letter = written->root()
                                   ->objectProperty("components")
                                   ->objectProperty("schemas")
                                   ->objectProperty("Letter");
  for (jv::JV const* value : letter->arrayProperty("enum")->arrayValue()) {
    letters.emplace_back(value->stringValue());
  }
  // Duplicates are dropped keeping the first occurrence of each value: [a, b, a, a] becomes [a,
  // b].
  EXPECT_THAT(letters, ElementsAre("a", "b"));
}

// Same enum as the fixing test, without setAutoFix: the third and fourth values are each reported
// once.
TEST_F(LintDefaultsTest, WithoutTheFixTheDuplicatesAreReportedAsFixable) {
  fs::path const file = writeFile("lint_defaults_nofix.json", R"({
  "openapi": "3.1.0",
  "info": {"title": "Letters", "version": "1.0"},
  "paths": {},
  "components": {"schemas": {"Letter": {"type": "string", "enum": ["a", "b", "a", "a"]}}}
})");
  linter.setDefaultConfig();
  EXPECT_THAT(lint(file, "schema-enum-no-duplicates"),
              ElementsAre("Duplicate enum value", "Duplicate enum value"));
  // Both reports count as fixable errors even though no fix was applied.
  EXPECT_EQ(linter.context().result.fixableErrorCount(), 2U);
  // Without the fix the file keeps its original text.
  EXPECT_THAT(readFile(file), ::testing::HasSubstr(R"(["a", "b", "a", "a"])"));
}

}  // namespace
}  // namespace corvane::openapi_lint
