/*
 * Tests the reader's entry points and the frame around building the model. Checked file reads
 * throw one runtime_error whose text lists every issue, while unchecked, string and stream reads
 * return the result with its issues attached. The file helpers turn that thrown text into a string
 * that tests can compare and count. Fixtures are loaded with fixture(), and readJson reads inline
 * JSON. Every position in a message is the source's (line, column), counted from 1.
 */
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "reader/parser.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::fixture;
using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Gives the text of the runtime_error thrown by a checked read, or "no error" if the read returns
// normally, so a test that expects a failure compares strings instead of aborting. Exceptions of
// any other type pass through.
std::string checkedReadMessage(std::filesystem::path const& path) {
  try {
    checkedReadFromFile(path);
  } catch (std::runtime_error const& error) {
    return error.what();
  }
  return "no error";
}

// Occurrences of `needle` in `text`.
std::size_t count(std::string const& text, std::string const& needle) {
  std::size_t found = 0;
  // Each search restarts one past the last hit, so overlapping matches count: "aa" in "aaa" gives
  // 2.
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++found;
  }
  return found;
}

TEST(ReadEntryPoints, ACleanDocumentReadsWithoutIssuesAndRemembersItsFile) {
  auto const path = fixture("clean.yaml");
  auto const result = checkedReadFromFile(path);
  EXPECT_THAT(result->issues, IsEmpty());
  EXPECT_EQ(result->fileName, path.string());
  EXPECT_EQ(result->openapi->info()->title(), "Pets");
  // A file read keeps the path as given, while a string read has no file name at all.
  EXPECT_EQ(readJson(R"({"openapi": "3.1.0"})")->fileName, std::nullopt);
}

// Issues come in the order they were found, each as "message at (line, column)" followed by a
// newline, and nothing follows them because no format is unknown.
TEST(ReadEntryPoints, TheReportHasOneLinePerIssueInTheOrderFound) {
  EXPECT_EQ(checkedReadMessage(fixture("two_issues.json")),
            "A string value is expected for 'summary'. at (3, 11)\n"
            "Required property 'url' is missing. at (4, 15)\n");
}

TEST(ReadEntryPoints, AMissingInfoTitleIsLocatedAtTheInfoObject) {
  EXPECT_EQ(checkedReadMessage(fixture("missing_info_title.json")),
            "Required property 'title' is missing. at (3, 11)\n");
}

TEST(ReadEntryPoints, UnknownFormatsAddTheCustomFormatAdviceOnce) {
  std::string const report = checkedReadMessage(fixture("unknown_formats.json"));
  // Both unknown formats are listed first, then one blank line, then the advice. Only the ending
  // of the advice's link is compared.
  EXPECT_THAT(report, HasSubstr("Unknown format: unix-time at (6, 48)\n"
                                "Unknown format: snowflake at (7, 42)\n"
                                "\n"
                                "WARNING: Looks like this schema uses custom schema formats. "
                                "Define them in \n"
                                "the configuration file and pass the configuration file using "
                                "the --config \n"
                                "option. You can find more information about custom formats in "
                                "the docs: \n"));
  EXPECT_THAT(report, EndsWith("/configuration.md#custom-formats\n"));
  // The advice appears once however many unknown formats are reported.
  EXPECT_EQ(count(report, "WARNING"), 1u);
}

TEST(ReadEntryPoints, FormatsDeclaredInTheConfigurationRemoveTheIssuesAndTheAdvice) {
  // The registry is filled from a configuration's custom_formats list. "foo" is declared here but
  // the fixture never uses it, and that causes no issue.
  auto const configuration = jv::readString(R"({"version": "1.0", "openapi": {"custom_formats": [
    {"name": "unix-time", "type": "integer"}, {"name": "snowflake", "type": "string"},
    {"name": "foo", "type": "string"}]}})",
                                            FileFormat::JSON);
  SchemaFormatRegistry formats;
  formats.fromJV(configuration->findNode("/openapi/custom_formats"));
  auto const result = checkedReadFromFile(fixture("unknown_formats.json"), &formats);
  EXPECT_THAT(result->issues, IsEmpty());

  // In this one-line JSON, column 45 is where the value "foo" starts, so a JSON issue about a
  // format is placed at the format string itself.
  constexpr char const* kFoo =
      R"({"components": {"schemas": {"S": {"format": "foo"}}}, "openapi": "3.1.0"})";
  // With no registry argument only the built-in formats are known, so "foo" is reported. The same
  // text read with the filled registry has no issues.
  EXPECT_THAT(issueReport(*readFromString(kFoo, FileFormat::JSON)),
              HasSubstr("Unknown format: foo at (1, 45)\n\nWARNING"));
  EXPECT_THAT(readFromString(kFoo, FileFormat::JSON, &formats)->issues, IsEmpty());
}

TEST(ReadEntryPoints, AMissingFormatRegistryIsRefusedBeforeReading) {
  // The path does not exist, yet the error is about the null registry, which shows the argument is
  // checked before any file is opened.
  EXPECT_THAT(
      [] { checkedReadFromFile("/no/such/file.json", nullptr); },
      ThrowsMessage<std::invalid_argument>(StrEq("Schema format registry must be provided")));
  EXPECT_THAT(
      [] { readFromString("{}", FileFormat::JSON, nullptr); },
      ThrowsMessage<std::invalid_argument>(StrEq("Schema format registry must be provided")));
}

TEST(ReadEntryPoints, UncheckedReadsHandTheIssuesOver) {
  // The model is still built despite its two issues, so the title is readable.
  auto const result = uncheckedReadFromFile(fixture("two_issues.json"));
  EXPECT_EQ(result->issues.size(), 2u);
  EXPECT_EQ(result->openapi->info()->title(), "Two");
}

TEST(ReadEntryPoints, MalformedTextIsAnErrorOfTheValueLayerNotAnIssue) {
  // A truncated JSON text and a missing file each throw instead of adding an issue. Any exception
  // type passes.
  EXPECT_ANY_THROW(readFromString("{\"openapi\": ", FileFormat::JSON));
  EXPECT_ANY_THROW(checkedReadFromFile(fixture("does_not_exist.json")));
}

// Nothing could place them, so no "(-1, -1)" stands in for a position.
TEST(ReadEntryPoints, IssuesWithoutASourceValueArePrintedWithoutAPosition) {
  // An empty result gives an empty report. An issue with a null node prints only its message.
  OpenAPIReadResult result;
  EXPECT_EQ(issueReport(result), "");
  result.issues.emplace_back(nullptr, nullptr, "Unresolved references found");
  EXPECT_EQ(issueReport(result), "Unresolved references found\n");
}

// A YAML file without a document (nothing, or only comments and markers) says so.
TEST(ReadEntryPoints, AnEmptyYamlFileIsReportedAsEmpty) {
  // The cases are nothing at all, a lone comment, and blank lines only.
  for (char const* text : {"", "# only a comment\n", "\n\n"}) {
    auto const result = readFromString(text, FileFormat::YAML);
    EXPECT_EQ(issueReport(*result), "The document is empty\n") << text;
  }
}

// YAML positions mappings only; an issue about a scalar is placed at the object that holds it.
TEST(ReadEntryPoints, IssuesAboutUnplacedYamlScalarsUseTheirObjectsPosition) {
  auto const result = readFromString(
      "openapi: 3.1.0\ncomponents:\n  schemas:\n    S:\n"
      "      type: string\n      format: foo\n",
      FileFormat::YAML);
  ASSERT_EQ(result->issues.size(), 1u);
  // The expected position is taken from the result, not written out, so the test holds for
  // whatever column the YAML layer records for the mapping.
  Pos const objectPos = result->nodePos(result->issues[0].node);
  ASSERT_TRUE(objectPos.isSet());
  EXPECT_THAT(issueReport(*result), HasSubstr(fmt::format("Unknown format: foo at ({}, {})\n",
                                                          objectPos.line, objectPos.column)));
}

// The model keeps the source values it was read from rather than copies; a value handed out for
// writing is copied first, so that a change never reaches the source document.
TEST(ReadFrame, ExtensionsAreTheXDashSourceValuesAndWritesGoToACopy) {
  // Only "x-a" becomes an extension: "xa" has no dash and "X-a" differs in case, so the prefix
  // test is case-sensitive.
  auto result = readJson(
      R"({"info": {"title": "T", "x-a": {"b": 1}, "xa": 1, "X-a": 2}, "openapi": "3.1.0"})");
  Info* info = result->openapi->info();
  jv::JV const* const source = result->doc->findNode("/info/x-a");
  ASSERT_EQ(info->extensions().size(), 1u);
  // Const access returns the source node itself. The non-const call below returns a different
  // node.
  EXPECT_EQ(static_cast<Info const*>(info)->extension("x-a"), source);
  jv::JV* const writable = info->extension("x-a");
  ASSERT_NE(writable, nullptr);
  EXPECT_NE(writable, source);
  // This turns the copied object into the number 2. The model now reports 2, while the source's
  // "b" is still 1.
  writable->setNumericValue(2L);
  EXPECT_EQ(info->extension("x-a")->numberValue().toLong(), 2);
  EXPECT_EQ(source->property("b")->numberValue().toLong(), 1);
}

// Example values, embedded examples and link values are the source values too.
TEST(ReadFrame, ExampleAndLinkValuesAreTheSourceValuesAndWritesGoToACopy) {
  auto result = readJson(R"({"openapi": "3.1.0", "info": {"title": "T"},
    "components": {
      "examples": {"E": {"value": {"a": [1]}}},
      "parameters": {"P": {"name": "p", "in": "query", "example": {"b": 2}}},
      "links": {"L": {"operationId": "o", "parameters": {"id": {"c": 3}},
                      "requestBody": {"d": 4}}}}})");
  ASSERT_THAT(result->issues, IsEmpty());
  jv::JVDoc const& doc = *result->doc;
  Components* const components = result->openapi->components();
  EXPECT_EQ(components->example("E")->value(), doc.findNode("/components/examples/E/value"));
  EXPECT_EQ(components->parameter("P")->examples().embeddedExample(),
            doc.findNode("/components/parameters/P/example"));
  Link* const link = components->link("L");
  jv::JV const* const parameter = doc.findNode("/components/links/L/parameters/id");
  jv::JV const* const body = doc.findNode("/components/links/L/requestBody");
  EXPECT_EQ(static_cast<Link const*>(link)->parameter("id"), parameter);
  EXPECT_EQ(link->requestBody(), body);
  // The non-const parameter() and setRequestBody() each hand out a copy. After the writes the
  // model shows 5 and null, and the source keeps 3 and 4.
  jv::JV* const writableParameter = link->parameter("id");
  jv::JV* const writableBody = link->setRequestBody();
  ASSERT_NE(writableParameter, parameter);
  ASSERT_NE(writableBody, body);
  writableParameter->setNumericValue(5L);
  writableBody->setNull();
  EXPECT_EQ(link->parameters().at("id")->numberValue().toLong(), 5);
  EXPECT_TRUE(link->requestBody()->isNull());
  EXPECT_EQ(parameter->property("c")->numberValue().toLong(), 3);
  EXPECT_EQ(body->property("d")->numberValue().toLong(), 4);
}

// A second read through the same parser drops the earlier model before the document it borrows
// from.
TEST(ReadFrame, ASecondReadReplacesModelAndDocumentTogether) {
  SchemaDialectRegistry const dialects;
  SchemaFormatRegistry const formats;
  Parser parser(&dialects, &formats);
  parser.fromString(R"({"openapi": "3.1.0", "info": {"title": "A", "x-a": [1]}})",
                    FileFormat::JSON);
  parser.fromString(R"({"openapi": "3.1.0", "info": {"title": "B", "x-b": [2]}})",
                    FileFormat::JSON);
  auto const result = parser.result();
  Info const* const info = result->openapi->info();
  EXPECT_EQ(info->title(), "B");
  // "x-a" is gone and "x-b" points into the current document, which shows the info was rebuilt
  // from the second text rather than merged with the first.
  EXPECT_EQ(info->extension("x-a"), nullptr);
  EXPECT_EQ(info->extension("x-b"), result->doc->findNode("/info/x-b"));
}

TEST(ReadFrame, AWrongKindIsOneIssueAndTheNextMemberIsStillRead) {
  auto const result = readJson(
      R"({"info": {"title": "T", "summary": 5, "description": "d", "version": "1"}, "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("A string value is expected for 'summary'. at (1, 10)"));
  EXPECT_EQ(result->openapi->info()->description(), "d");
}

TEST(ReadFrame, AStreamReadBuildsTheSameModelWithoutAFileName) {
  SchemaDialectRegistry const dialects;
  SchemaFormatRegistry const formats;
  Parser parser(&dialects, &formats);
  std::istringstream input(R"({"openapi": "3.0.0", "info": {"title": "S"}})");
  parser.fromStream(input, FileFormat::JSON);
  // checkIssues returns quietly when the read produced no issues.
  EXPECT_NO_THROW(parser.checkIssues());
  auto const result = parser.result();
  EXPECT_EQ(result->openapi->specVersion(), "3.0.0");
  EXPECT_EQ(result->openapi->info()->title(), "S");
  EXPECT_EQ(result->fileName, std::nullopt);
}

}  // namespace
}  // namespace corvane::openapi
