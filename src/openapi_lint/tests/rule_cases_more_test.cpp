// The response, tag, unused-component, JSON:API and schema rules against their case files
// data/rules/<rule id>.json (the format of rule_cases_test.cpp): small documents with the issues
// each must give (JSON Pointer of the reported node and message, in report order; none for a
// passing document), optionally after the rule's fix, and the options each rule rejects.

#include <cctype>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/file_format.h"
#include "corvane/jv/iter.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_lint/configuration.h"
#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/registry.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

using Finding = std::pair<std::string, std::string>;  // JSON Pointer, message

std::unique_ptr<jv::JVDoc> readCaseFile(std::string const& ruleId) {
  // The case file is looked up by rule id under the test data directory; an id with a slash such
  // as "json-api/content-type" points into a subdirectory. The caller asserts the parsed document
  // is not null before using it.
  std::ifstream input(test::fixturePath("rules/" + ruleId + ".json"));
  std::stringstream text;
  text << input.rdbuf();
  return jv::readJsonText(text.str());
}

// The embedded document as a text of its own, keys in the order the case file writes them.
std::string documentText(jv::JV const* document, jv::JVDoc const& caseFile) {
  // The embedded document is written out and read back as its own text, so the positions in the
  // read result refer to that text and not to the case file.
  jv::JSONWriter writer;
  // The property factory from the case file keeps the keys in the order the case file writes them,
  // which the expected report order depends on.
  writer.setPropertyFactory(jv::documentPropertyFactory(caseFile));
  writer.write(document, caseFile);
  return writer.output();
}

std::vector<Finding> expectedFindings(jv::JV const* testCase) {
  std::vector<Finding> findings;
  // Here "issues" is required on every case, so a passing case must still give an empty array;
  // each entry is a [pointer, message] pair, and at() throws on a shorter entry.
  for (jv::JV const* issue : testCase->arrayProperty("issues")->arrayValue()) {
    findings.emplace_back(issue->arrayValue().at(0)->stringValue(),
                          issue->arrayValue().at(1)->stringValue());
  }
  return findings;
}

void runCase(std::string const& ruleId, jv::JV const* testCase, jv::JVDoc const& caseFile) {
  auto const readResult = openapi::checkedReadFromString(
      documentText(testCase->requiredProperty("document"), caseFile), FileFormat::JSON);
  // A fresh context per case keeps issues of earlier cases out of this one's result.
  Context context;
  context.readResult = readResult.get();
  // Severity::warning rather than the default error lets the check below show that issues carry
  // the severity the rule was created with.
  auto const rule = createRule(ruleId, Severity::warning);
  // Options are set before the fix and the check so both run with them.
  if (testCase->hasProperty("options")) rule->setOptions(testCase->requiredProperty("options"));
  jv::JV const* const fix = testCase->optionalBooleanProperty("autoFix");
  // The fix runs before the check, as a lint run with fixing does; the expected issues are then
  // those left after the fix.
  if (fix != nullptr && fix->booleanValue()) rule->autoFix(context);
  rule->run(context);
  std::vector<Finding> findings;
  for (Issue const& issue : context.result.issues()) {
    EXPECT_EQ(issue.ruleId, ruleId);
    EXPECT_EQ(issue.severity, Severity::warning);
    // Every issue's fixable flag must match what the rule reports for itself.
    EXPECT_EQ(issue.autoFixable, rule->autoFixable());
    EXPECT_TRUE(issue.hasPos()) << issue.message;
    // Findings pair the rule's own JSON Pointer with the message, so the pointer text in the case
    // file must match it exactly.
    findings.emplace_back(issue.jsonPointer, issue.message);
  }
  // Vector equality also checks the report order.
  EXPECT_EQ(findings, expectedFindings(testCase));
}

void expectOptionError(std::string const& ruleId, jv::JV const* options,
                       std::string const& message) {
  // The severity plays no part in option checking.
  auto const rule = createRule(ruleId, Severity::error);
  try {
    rule->setOptions(options);
    // Reached only when setOptions returns without throwing.
    ADD_FAILURE() << "options accepted";
  } catch (RuleConfigurationError const& error) {
    EXPECT_EQ(error.what(), message);
    EXPECT_EQ(error.ruleId(), ruleId);
  } catch (std::exception const& error) {
    // The value layer's own errors about a member of the options.
    EXPECT_EQ(error.what(), message);
  }
}

class MoreRuleCaseTest : public ::testing::TestWithParam<char const*> {};

TEST_P(MoreRuleCaseTest, CaseFile) {
  // The suite has no fixture, so the test registers the standard ids itself before creating rules.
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
  // No options value at all, which the linter itself never passes.
  if (jv::JV const* const message = root->optionalStringProperty("nullOptionsError")) {
    SCOPED_TRACE("no options value");
    // A null pointer stands for no options value; the case file gives the message the rule must
    // throw for it.
    expectOptionError(ruleId, nullptr, message->stringValue());
  }
  if (jv::JV const* const errors = root->optionalArrayProperty("optionErrors")) {
    for (jv::JV const* error : errors->arrayValue()) {
      // Each optionErrors entry is a pair of the options value to reject and the expected message.
      auto const& pair = error->arrayValue();
      SCOPED_TRACE(pair.at(1)->stringValue());
      expectOptionError(ruleId, pair.at(0), pair.at(1)->stringValue());
    }
  }
}

// Parameter names must be identifiers, so each '-' or '/' is dropped and the next character raised
// to upper case: "json-api/content-type" becomes "JsonApiContentType".
std::string testName(::testing::TestParamInfo<char const*> const& info) {
  std::string name;
  bool upper = true;
  for (char const* c = info.param; *c != '\0'; ++c) {
    if (*c == '-' || *c == '/') {
      upper = true;
    } else {
      // The char is cast to unsigned char first, since std::toupper takes only values
      // representable as unsigned char or EOF.
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rules, MoreRuleCaseTest,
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
