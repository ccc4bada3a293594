/*
 * Diffs pairs of YAML documents through the DiffTest fixture, then adds each emitted change, in
 * order, to a fresh ChangelogReport. The tests inspect the report's metadata flags, its server
 * lists and its operation lists, including the parameter and response details of modified
 * operations. Several cases pin down which operation a change is credited to when callbacks,
 * webhooks and referenced path items sit beside an operation's own changes. The describe helpers
 * flatten records into strings so that ElementsAre and StartsWith can match them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diffs_helper.h"
#include "reports/changelog.h"
#include "reports/factory.h"

namespace corvane::openapi_diff {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each line reads "method url severity", so a prefix such as "get /a " matches whatever severity
// the report assigned.
std::vector<std::string> describe(std::vector<ChangelogReport::Operation> const& operations) {
  std::vector<std::string> lines;
  for (auto const& operation : operations)
    lines.push_back(operation.method + " " + operation.url + " " +
                    severityToString(operation.severity));
  return lines;
}

// Each line reads "name location severity", for example "limit header ...".
std::vector<std::string> describe(std::vector<ChangelogReport::Parameter> const& parameters) {
  std::vector<std::string> lines;
  for (auto const& parameter : parameters)
    lines.push_back(parameter.name + " " + parameter.location + " " +
                    severityToString(parameter.severity));
  return lines;
}

class ChangelogReportTest : public test::DiffTest {
 protected:
  // Diffs the two documents and files the emitted changes, in order, into a changelog.
  ChangelogReport const& changelog(std::string const& sourceText, std::string const& destText) {
    diff(sourceText, destText);
    // Each call replaces the previous report. The returned reference stays valid until the next
    // call or the end of the fixture.
    report_ = std::make_unique<ChangelogReport>();
    // Changes go in exactly in emission order, and the tests below depend on which operation the
    // report credits each change to.
    for (Change const& change : changes()) report_->add(change);
    return *report_;
  }

  std::unique_ptr<ChangelogReport> report_;
};

TEST_F(ChangelogReportTest, MetadataFlagsFollowTheInfoKeys) {
  auto const& report = changelog("info: {title: A, version: '1', description: x}",
                                 "info: {title: B, version: '1', description: y}");
  EXPECT_TRUE(report.metadata.title);
  EXPECT_TRUE(report.metadata.description);
  EXPECT_FALSE(report.metadata.summary || report.metadata.termsOfService ||
               report.metadata.contact || report.metadata.license);
  // The title change is rated breaking, and that rating becomes both the metadata severity and the
  // report's maximum.
  EXPECT_EQ(report.metadata.severity, ChangeSeverity::breaking);
  EXPECT_THAT(report.modifiedOperations, IsEmpty());
  EXPECT_EQ(report.maxSeverity, ChangeSeverity::breaking);
}

TEST_F(ChangelogReportTest, VersionChangeIsNoMetadataEntry) {
  auto const& report =
      changelog("info: {title: A, version: '1'}", "info: {title: A, version: '2'}");
  // Changing only info.version sets no metadata flag.
  EXPECT_TRUE(report.metadata.empty());
}

TEST_F(ChangelogReportTest, DocumentServersAreListedByUrl) {
  auto const& report = changelog("servers: [{url: 'https://old'}, {url: 'https://kept'}]",
                                 "servers: [{url: 'https://kept'}, {url: 'https://new'}]");
  EXPECT_THAT(report.addedServers, ElementsAre("https://new"));
  EXPECT_THAT(report.removedServers, ElementsAre("https://old"));
}

// The document's removed server is listed, but the operation-level server that also disappears is
// not.
TEST_F(ChangelogReportTest, ServerRemovedFromAnOperationIsNoDocumentServer) {
  auto const& report = changelog(R"(
servers: [{url: 'https://gone'}]
paths:
  /a:
    get:
      servers: [{url: 'https://op'}]
      responses: {'200': {description: ok}}
)",
                                 R"(
paths:
  /a:
    get:
      responses: {'200': {description: ok}}
)");
  EXPECT_THAT(report.removedServers, ElementsAre("https://gone"));
}

TEST_F(ChangelogReportTest, AddedPathListsEachOperationWithThePathSeverity) {
  auto const& report = changelog("paths: {}", R"(
paths:
  /pets:
    get: {responses: {'200': {description: ok}}}
    post: {deprecated: true, responses: {'200': {description: ok}}}
)");
  ASSERT_EQ(report.addedOperations.size(), 2u);
  // Both operations inherit the severity of the added path, so the expected value is read from the
  // first one rather than fixed in advance.
  auto const severity = severityToString(report.addedOperations[0].severity);
  EXPECT_THAT(describe(report.addedOperations),
              ElementsAre("get /pets " + severity, "post /pets " + severity));
  EXPECT_THAT(describe(report.deprecatedOperations),
              ElementsAre(testing::StartsWith("post /pets")));
  EXPECT_EQ(report.addedOperations[1].pos.line, 6u);  // lines count from 1
}

TEST_F(ChangelogReportTest, ModifiedOperationCollectsItsDetails) {
  auto const& report = changelog(R"(
paths:
  /pets/{petId}:
    get:
      summary: old
      parameters:
        - {name: petId, in: path, required: true, schema: {type: string}}
        - {name: verbose, in: query, schema: {type: boolean}}
      responses: {'200': {description: ok}, '404': {description: missing}}
)",
                                 R"(
paths:
  /pets/{petId}:
    get:
      summary: new
      parameters:
        - {name: petId, in: path, required: true, schema: {type: string}}
        - {name: limit, in: header, schema: {type: integer}}
      requestBody: {content: {application/json: {schema: {type: object}}}}
      responses: {'200': {description: ok}, '201': {description: made}}
)");
  ASSERT_EQ(report.modifiedOperations.size(), 1u);
  auto const& operation = report.modifiedOperations[0];
  EXPECT_EQ(operation.url, "/pets/{petId}");
  EXPECT_EQ(operation.method, "get");
  EXPECT_TRUE(operation.summary);
  // The request body added in the destination leaves a nonzero value here.
  EXPECT_NE(operation.requestBody, 0);
  EXPECT_THAT(describe(operation.removedParameters),
              ElementsAre(testing::StartsWith("verbose query")));
  EXPECT_THAT(describe(operation.addedParameters),
              ElementsAre(testing::StartsWith("limit header")));
  EXPECT_THAT(operation.addedResponses, ElementsAre("201"));
  EXPECT_THAT(operation.removedResponses, ElementsAre("404"));
  // All the detail changes fold into the single modified operation, and count() reports 1.
  EXPECT_EQ(report.count(), 1u);
}

TEST_F(ChangelogReportTest, AddedOperationDetailsStayOffAnEarlierModifiedOperation) {
  auto const& report = changelog(R"(
paths:
  /a:
    get: {summary: one, responses: {'200': {description: ok}}}
)",
                                 R"(
paths:
  /a:
    get: {summary: two, responses: {'200': {description: ok}}}
  /b:
    post:
      parameters: [{name: q, in: query}]
      responses: {'201': {description: ok}}
)");
  ASSERT_EQ(report.modifiedOperations.size(), 1u);
  // The parameter and response of the newly added /b post must not attach to /a get, even though
  // /a get was the operation modified just before.
  EXPECT_THAT(report.modifiedOperations[0].addedParameters, IsEmpty());
  EXPECT_THAT(report.modifiedOperations[0].addedResponses, IsEmpty());
  EXPECT_THAT(describe(report.addedOperations), ElementsAre(testing::StartsWith("post /b")));
}

TEST_F(ChangelogReportTest, WebhookAndCallbackOperationsAreNotPathOperations) {
  auto const& report = changelog(R"(
paths:
  /a:
    get:
      responses: {'200': {description: ok}}
)",
                                 R"(
paths:
  /a:
    get:
      callbacks:
        done:
          '{$request.body#/url}':
            post: {responses: {'200': {description: ok}}}
      responses: {'200': {description: ok}}
webhooks:
  ping:
    put: {responses: {'200': {description: ok}}}
)");
  // The operation under the callback and the webhook's put are not listed as added. Adding the
  // callback instead makes get /a the one modified operation.
  EXPECT_THAT(report.addedOperations, IsEmpty());
  ASSERT_EQ(report.modifiedOperations.size(), 1u);
  EXPECT_EQ(report.modifiedOperations[0].method + " " + report.modifiedOperations[0].url, "get /a");
}

// The comparers meet an operation's deprecation and security after its callbacks: those changes
// are still the operation's, and the callback's own operation gives nothing.
TEST_F(ChangelogReportTest, ChangesAfterACallbackStayWithTheirOperation) {
  // summary goes inside the callback's post. rest is appended after the get's responses line, at
  // the get's indentation.
  auto const document = [](std::string const& summary, std::string const& rest) {
    return R"(
components:
  securitySchemes: {key: {type: apiKey, name: k, in: header}}
paths:
  /a:
    get:
      callbacks:
        done:
          '{$request.body#/url}':
            post: {summary: )" +
           summary + R"(, deprecated: true, responses: {'200': {description: ok}}}
      responses: {'200': {description: ok}})" +
           rest + "\n";
  };
  auto const& report =
      changelog(document("one", ""),
                document("two", "\n      deprecated: true\n      security: [{key: []}]"));
  ASSERT_EQ(report.modifiedOperations.size(), 1u);
  auto const& operation = report.modifiedOperations[0];
  EXPECT_EQ(operation.method + " " + operation.url, "get /a");
  EXPECT_TRUE(operation.securityChanged());
  // The summary change belongs to the callback's operation, so the path operation's summary flag
  // stays false.
  EXPECT_FALSE(operation.summary);
  EXPECT_THAT(describe(report.deprecatedOperations), ElementsAre(testing::StartsWith("get /a ")));
}

// A path item that a callback refers to carries the callback's operations: what changes there is
// not the path operation's of the same method. A path's own item may stand under the components
// too, and its operation's deprecation, met after its callbacks, is still its own.
TEST_F(ChangelogReportTest, OperationsOfAPathItemACallbackRefersToAreNotThePaths) {
  // operationRest lands at the indentation of post under path item A. callbackRest goes inside P's
  // inline post mapping, before its closing brace.
  auto const document = [](std::string const& operationRest, std::string const& callbackRest) {
    return R"(
openapi: 3.1.0
paths:
  /a: {$ref: '#/components/pathItems/A'}
components:
  pathItems:
    A:
      post:
        callbacks: {done: {'{$request.body#/url}': {$ref: '#/components/pathItems/P'}}}
        responses: {'200': {description: ok}})" +
           operationRest + R"(
    P:
      post: {responses: {'200': {description: ok}})" +
           callbackRest + "}\n";
  };
  auto const& report = changelog(
      document("", ""),
      document("\n        deprecated: true",
               ", summary: two, parameters: [{name: q, in: query, schema: {type: string}}]"));
  ASSERT_EQ(report.modifiedOperations.size(), 1u);
  auto const& operation = report.modifiedOperations[0];
  EXPECT_EQ(operation.method + " " + operation.url, "post /a");
  // P's new summary and parameter belong to the callback, so post /a records neither.
  EXPECT_FALSE(operation.summary);
  EXPECT_THAT(operation.addedParameters, IsEmpty());
  EXPECT_THAT(describe(report.deprecatedOperations), ElementsAre(testing::StartsWith("post /a ")));
}

// An operation is listed as deprecated when added as deprecated, when its flag turned true, and
// when it was removed while deprecated: from a path that stays (the removed operation is then the
// source document's) as well as with its whole path. One whose flag turned false is not.
TEST_F(ChangelogReportTest, DeprecatedOperationsAddedFlaggedOrRemovedAreListed) {
  auto const& report = changelog(R"(
paths:
  /a:
    get: {deprecated: true, responses: {'200': {description: ok}}}
    post: {responses: {'200': {description: ok}}}
  /b:
    get: {responses: {'200': {description: ok}}}
  /c:
    get: {deprecated: true, responses: {'200': {description: ok}}}
  /gone:
    get: {deprecated: true, responses: {'200': {description: ok}}}
)",
                                 R"(
paths:
  /a:
    post: {responses: {'200': {description: ok}}}
  /b:
    get: {deprecated: true, responses: {'200': {description: ok}}}
    put: {deprecated: true, responses: {'200': {description: ok}}}
  /c:
    get: {responses: {'200': {description: ok}}}
)");
  EXPECT_THAT(describe(report.removedOperations),
              ElementsAre(testing::StartsWith("get /gone "), testing::StartsWith("get /a ")));
  // /gone's get is listed because its whole path was removed, /a's get because it was removed
  // while deprecated, /b's put because it was added as deprecated, and /b's get because its flag
  // turned true. /c's get, whose flag turned false, is absent.
  EXPECT_THAT(describe(report.deprecatedOperations),
              ElementsAre(testing::StartsWith("get /gone "), testing::StartsWith("get /a "),
                          testing::StartsWith("put /b "), testing::StartsWith("get /b ")));
}

TEST(ChangelogReportFactory, CreatesTheChangelogByName) {
  // The factory result is cast dynamically to check that "changelog" yields a ChangelogReport.
  EXPECT_NE(dynamic_cast<ChangelogReport*>(createReport("changelog").get()), nullptr);
}

}  // namespace
}  // namespace corvane::openapi_diff
