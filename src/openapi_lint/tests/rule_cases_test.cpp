// Every rule against its case file data/rules/<rule id>.json: small documents with the issues
// each must give (by JSON Pointer of the reported node, and message, in report order; none for a
// passing document), and the options each rule rejects with their messages. Issues carry only
// "#/" as their pointer, so the reported node is found again from the issue's position.

#include <cctype>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "configuration.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/iter.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

using Finding = std::pair<std::string, std::string>;  // JSON Pointer, message

std::unique_ptr<jv::JVDoc> readCaseFile(std::string const& ruleId) {
  // A missing file leaves the text empty; the caller asserts the parsed case file is not null
  // before using it.
  std::ifstream input(test::fixturePath("rules/" + ruleId + ".json"));
  std::stringstream text;
  text << input.rdbuf();
  return jv::readJsonText(text.str());
}

// The embedded document as text of its own, keys in the order the case file writes them.
std::string documentText(jv::JV const* document, jv::JVDoc const& caseFile) {
  // Writing the embedded document out and reading it back gives positions that refer to its own
  // text, which pointerAt matches against.
  jv::JSONWriter writer;
  // The property factory from the case file keeps the keys in the case file's order, which the
  // expected report order depends on.
  writer.setPropertyFactory(jv::documentPropertyFactory(caseFile));
  writer.write(document, caseFile);
  return writer.output();
}

// "#" and the pointer of the first value, in document order, that starts at the position; "?"
// when none does.
std::string pointerAt(jv::JV const* value, std::size_t line, std::size_t column) {
  // Positions are compared as long, the type pos() gives them. The node itself is tested before
  // its children, so a match is the first value in a walk from the root.
  if (value->pos().line == static_cast<long>(line) &&
      value->pos().column == static_cast<long>(column)) {
    return "#" + value->pointer();
  }
  // Scalars have no children, so a scalar that does not start at the position yields "?".
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) {
      std::string found = pointerAt(item, line, column);
      // "?" is the not-found marker; the first child subtree that finds the position ends the
      // search.
      if (found != "?") return found;
    }
  } else if (value->isObject()) {
    // Object members are visited in the order SortedProperties gives, indexed from 0.
    jv::SortedProperties const members(value);
    for (std::size_t index = 0; index < members.size(); ++index) {
      std::string found = pointerAt(members[index].second, line, column);
      if (found != "?") return found;
    }
  }
  return "?";
}

std::vector<Finding> expectedFindings(jv::JV const* testCase) {
  std::vector<Finding> findings;
  // A case without "issues" expects none, so a passing case may leave the array out.
  if (jv::JV const* const issues = testCase->optionalArrayProperty("issues")) {
    for (jv::JV const* issue : issues->arrayValue()) {
      findings.emplace_back(issue->arrayValue().at(0)->stringValue(),
                            issue->arrayValue().at(1)->stringValue());
    }
  }
  return findings;
}

using Located = std::tuple<std::size_t, std::size_t, std::string>;  // line, column, message

std::vector<Located> located(std::vector<Issue> const& issues) {
  std::vector<Located> result;
  // Only line, column and message are kept, so the comparison with a lint run ignores rule id,
  // severity and pointer.
  for (Issue const& issue : issues) result.emplace_back(issue.line, issue.column, issue.message);
  return result;
}

// A lint run shares one walk among its checks and looks the document's disable lists up once:
// the rule must find exactly what it finds running alone.
void expectSameThroughLinter(std::string const& ruleId, jv::JV const* testCase,
                             openapi::OpenAPIReadResult* readResult,
                             std::vector<Issue> const& alone) {
  // Builds {"rules": {id: "warning"}}, or {"rules": {id: ["warning", options]}} when the case has
  // options, so the linter creates the rule as runCase did.
  jv::JV config(jv::JV::Object);
  jv::JV* const rules = config.setObjectProperty("rules");
  if (testCase->hasProperty("options")) {
    jv::JV* const entry = rules->setArrayProperty(ruleId);
    entry->addString("warning");
    // addNull appends a null slot, and cloneTo writes a copy of the case's options into it as the
    // entry's second element.
    testCase->requiredProperty("options")->cloneTo(entry->addNull());
  } else {
    rules->setStringProperty(ruleId, std::string("warning"));
  }
  // The report text is not checked; only the issues the linter collects are.
  std::ostringstream report;
  Linter linter(report);
  linter.setConfig(&config);
  // The linter gets the same read result the rule ran on; runCase calls this only for cases
  // without a fix, so the document is unchanged.
  linter.process(readResult);
  // Equality covers count and order, so the linter must report the same issues at the same places
  // in the same order.
  EXPECT_EQ(located(linter.context().result.issues()), located(alone));
}

void runCase(std::string const& ruleId, jv::JV const* testCase, jv::JVDoc const& caseFile) {
  auto const readResult = openapi::checkedReadFromString(
      documentText(testCase->requiredProperty("document"), caseFile), FileFormat::JSON);
  // A fresh context per case keeps issues from earlier cases out of this one's result.
  Context context;
  context.readResult = readResult.get();
  // Severity::warning rather than the default error lets the check below show the severity comes
  // from creation.
  auto const rule = createRule(ruleId, Severity::warning);
  if (testCase->hasProperty("options")) rule->setOptions(testCase->requiredProperty("options"));
  // The fix runs only when the case has autoFix set to true, and always before the check.
  if (jv::JV const* const fix = testCase->optionalBooleanProperty("autoFix")) {
    if (fix->booleanValue()) rule->autoFix(context);
  }
  rule->run(context);
  std::vector<Finding> findings;
  for (Issue const& issue : context.result.issues()) {
    EXPECT_EQ(issue.ruleId, ruleId);
    EXPECT_EQ(issue.severity, Severity::warning);
    EXPECT_TRUE(issue.hasPos()) << issue.message;
    EXPECT_EQ(issue.autoFixable, rule->autoFixable());
    // Issues here carry only "#/" as their pointer, so the reported node is found again from the
    // issue's line and column.
    EXPECT_EQ(issue.jsonPointer, "#/");
    // The root searched is the one read from the written text, not the case file, so the positions
    // agree; an issue whose position starts no value gives "?" and fails the comparison.
    findings.emplace_back(pointerAt(readResult->doc->root(), issue.line, issue.column),
                          issue.message);
  }
  EXPECT_EQ(findings, expectedFindings(testCase));
  // Any case with an autoFix property, true or false, skips the comparison with a lint run, which
  // is done without fixing.
  if (!testCase->hasProperty("autoFix")) {
    expectSameThroughLinter(ruleId, testCase, readResult.get(), context.result.issues());
  }
}

// The message is compared as text with what(); for the rule's own error the id it names must be
// the rule's.
void expectOptionError(std::string const& ruleId, jv::JV const* options, std::string_view message) {
  auto const rule = createRule(ruleId, Severity::error);
  try {
    rule->setOptions(options);
    // Reached only when setOptions returns without throwing.
    ADD_FAILURE() << "options accepted";
  } catch (RuleConfigurationError const& error) {
    EXPECT_EQ(error.what(), message);
    EXPECT_EQ(error.ruleId(), ruleId);
  } catch (std::exception const& error) {
    EXPECT_EQ(error.what(), message);
  }
}

// These ids are both the parameters of the Rules instantiation and the rules the compliant
// document must pass.
constexpr char const* kRuleIds[] = {"audience-defined",
                                    "contact-defined",
                                    "id-defined",
                                    "license-defined",
                                    "json-schema-validation",
                                    "openapi-json-schema-validation",
                                    "servers-defined",
                                    "server-urls",
                                    "no-content-response-defined",
                                    "operation-description-defined",
                                    "operation-document-not-primitive",
                                    "operation-id-unique",
                                    "operation-rate-limiting-defined",
                                    "operation-security-defined",
                                    "operation-success-response",
                                    "operation-tags-defined",
                                    "parameter-description-defined",
                                    "parameter-naming",
                                    "parameters-unique",
                                    "path-parameters-defined",
                                    "path-parameters-on-items",
                                    "spell-check",
                                    "paths-max-count",
                                    "paths-max-depth",
                                    "paths-sorted",
                                    "paths-unique",
                                    "paths-well-formed",
                                    "safe-markdown"};

class RuleCaseTest : public ::testing::TestWithParam<char const*> {};

TEST_P(RuleCaseTest, CaseFile) {
  // The suite has no fixture, so the standard ids are registered here before any rule is created.
  registerStandardStuff();
  std::string const ruleId = GetParam();
  auto const caseFile = readCaseFile(ruleId);
  ASSERT_NE(caseFile, nullptr);
  jv::JV const* const root = caseFile->root();
  for (jv::JV const* testCase : root->arrayProperty("cases")->arrayValue()) {
    // Failures inside runCase are labelled with the case's name.
    SCOPED_TRACE(testCase->stringPropertyValue("name"));
    runCase(ruleId, testCase, *caseFile);
  }
  // A rule given no options value at all (the linter never does this).
  if (jv::JV const* const message = root->optionalStringProperty("nullOptionsError")) {
    SCOPED_TRACE("null options");
    // A null pointer stands for no options value at all.
    expectOptionError(ruleId, nullptr, message->stringValue());
  }
  if (jv::JV const* const errors = root->optionalArrayProperty("optionErrors")) {
    for (jv::JV const* error : errors->arrayValue()) {
      // Each optionErrors entry pairs the options value to reject with the expected message.
      auto const& pair = error->arrayValue();
      SCOPED_TRACE(pair.at(1)->stringValue());
      jv::JV const* const options = pair.at(0);
      expectOptionError(ruleId, options, pair.at(1)->stringValue());
    }
  }
}

// A document that follows every rule of these files gets no issue from any of them.
TEST(CompliantDocument, PassesEveryRule) {
  // This test is outside the fixture, so it registers the standard ids itself.
  registerStandardStuff();
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("rules/compliant.json"));
  // spell-check is the only rule in the list given options here: its dictionary and affix files.
  auto const dictionaries = jv::readJsonText(
      R"({"dictionary": "/usr/share/hunspell/en_US.dic", "affix": "/usr/share/hunspell/en_US.aff"})");
  for (char const* ruleId : kRuleIds) {
    SCOPED_TRACE(ruleId);
    // A fresh context per rule, so each failure below belongs to the rule named in the trace.
    Context context;
    context.readResult = readResult.get();
    auto const rule = createRule(ruleId, Severity::error);
    if (std::string(ruleId) == "spell-check") rule->setOptions(dictionaries->root());
    rule->run(context);
    for (Issue const& issue : context.result.issues()) {
      // Every issue found is its own failure, showing pointer and message.
      ADD_FAILURE() << issue.jsonPointer << ": " << issue.message;
    }
  }
}

// Parameter names must be identifiers: each '-' or '/' is dropped and the next character raised,
// so "operation-id-unique" becomes "OperationIdUnique".
std::string testName(::testing::TestParamInfo<char const*> const& info) {
  std::string name;
  bool upper = true;
  for (char const* c = info.param; *c != '\0'; ++c) {
    if (*c == '-' || *c == '/') {
      upper = true;
    } else {
      // The cast to unsigned char keeps std::toupper within its defined input range.
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    }
  }
  return name;
}

// The two instantiations use different prefixes, Rules and MoreRules, so their generated test
// names stay apart.
INSTANTIATE_TEST_SUITE_P(Rules, RuleCaseTest, ::testing::ValuesIn(kRuleIds), testName);
// The response, tag, unused-component, JSON:API and schema rules; their case files may also hold
// fix cases.
INSTANTIATE_TEST_SUITE_P(MoreRules, RuleCaseTest,
                         ::testing::Values("standard-media-types", "standard-response-codes",
                                           "standard-response-errors", "unambiguous-response-codes",
                                           "tag-description-defined", "tags-sorted", "tags-unique",
                                           "unused-request-body", "unused-shared-component",
                                           "json-api/content-type", "json-api/schema-validation",
                                           "json-api/resource-type-unique", "schema-constraints",
                                           "schema-format-defined", "schema-format-type-mismatch",
                                           "schema-datetime-suffix", "schema-example-defined",
                                           "schema-discriminator-defined",
                                           "schema-no-additional-properties", "schema-enum-naming",
                                           "schema-enum-no-duplicates", "schema-enum-types",
                                           "schema-property-naming"),
                         testName);

}  // namespace
}  // namespace corvane::openapi_lint
