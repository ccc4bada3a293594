/*
 * Tests of reading the top of a document: the root value, the version, info and license, servers
 * and their variables, tags, security requirements, components, webhooks and callback path items.
 * Most faults become issues with a (line, column) place while the rest of the document goes on
 * being read, though a fault inside a list or the components ends that part. A missing or
 * unsupported version instead throws std::runtime_error, with the same message from readJson and
 * from checkedReadFromString.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A root that is an array gives a single issue at (1, 1) and leaves no node mapped at all.
TEST(ReadDocument, ARootThatIsNoObjectIsTheOnlyIssue) {
  auto const result = readJson("[1, 2]");
  EXPECT_THAT(issueLines(*result), ElementsAre("OpenAPI object must be an object at (1, 1)"));
  EXPECT_THAT(result->nodeMappings, IsEmpty());
}

// "3.1.1-rc1" is read as 3.1 like "3.1.0": a 3.1 reader wants a number for "exclusiveMinimum", so
// the boolean there is an issue, while "3.0.3" takes it without one.
TEST(ReadDocument, TheVersionTextDecidesBetween30And31) {
  // Only a 3.0 document takes the boolean form of "exclusiveMinimum".
  constexpr char const* kSchemas =
      R"("components": {"schemas": {"S": {"exclusiveMinimum": true}}})";
  // Each version is a property fragment with its trailing comma, so it joins kSchemas directly; a
  // null expectedIssue means the read must give no issue at all.
  struct Row {
    std::string version;
    char const* expectedIssue;
  };
  Row const rows[] = {{R"("openapi": "3.0.3",)", nullptr},
                      {R"("openapi": "3.1.0",)", "Expected numeric value"},
                      {R"("openapi": "3.1.1-rc1",)", "Expected numeric value"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.version);
    auto const result = readJson("{" + row.version + kSchemas + "}");
    std::vector<std::string> messages;
    for (Issue const& issue : result->issues) messages.push_back(issue.message);
    if (row.expectedIssue == nullptr) {
      EXPECT_THAT(messages, IsEmpty());
    } else {
      // Only the last issue is compared with the expected message.
      EXPECT_EQ(messages.back(), row.expectedIssue);
    }
  }
}

// Read as 3.1, a Swagger 2.0 or a 3.2 document would give a model of something it does not say:
// every read refuses it, naming what it found, before anything is read.
TEST(ReadDocument, AnythingButA30Or31VersionIsRefused) {
  struct Row {
    char const* document;
    char const* message;
  };
  // Without an "openapi" property, even beside "swagger", the message has no place; otherwise it
  // is at (1, 13), the column of the version value. "3.10.0" and "3.1" are refused as well, a
  // number is shown unquoted, and an array is named only as a value of the wrong kind.
  Row const rows[] = {
      {R"({"info": {"title": "T", "version": "1"}})",
       R"(Unsupported document: no "openapi" version (only OpenAPI 3.0.x and 3.1.x are supported))"},
      {R"({"swagger": "2.0", "info": {}})",
       R"(Unsupported document: no "openapi" version (only OpenAPI 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": "3.2.0"})",
       R"(Unsupported OpenAPI version "3.2.0" at (1, 13) (only 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": "4.0.0"})",
       R"(Unsupported OpenAPI version "4.0.0" at (1, 13) (only 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": "3.10.0"})",
       R"(Unsupported OpenAPI version "3.10.0" at (1, 13) (only 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": "3.1"})",
       R"(Unsupported OpenAPI version "3.1" at (1, 13) (only 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": 3})",
       R"(Unsupported OpenAPI version 3 at (1, 13) (only 3.0.x and 3.1.x are supported))"},
      {R"({"openapi": ["3.1.0"]})",
       "Unsupported OpenAPI version of the wrong kind at (1, 13) (only 3.0.x and 3.1.x are "
       "supported)"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.document);
    EXPECT_THAT([&] { readJson(row.document); },
                ThrowsMessage<std::runtime_error>(StrEq(row.message)));
    EXPECT_THAT([&] { checkedReadFromString(row.document, FileFormat::JSON); },
                ThrowsMessage<std::runtime_error>(StrEq(row.message)));
  }
}

// The missing title is reported at (1, 10), the info object, and the license carrying both
// identifier and url at (2, 16); both license values and the version are still kept.
TEST(ReadDocument, InfoAndLicenseProblemsAreIssuesAndTheRestIsKept) {
  auto const result = readJson(R"({"info": {"version": "2",
    "license": {"name": "MIT", "identifier": "MIT", "url": "https://x"}}, "openapi": "3.1.0"})");
  EXPECT_THAT(
      issueLines(*result),
      ElementsAre("Required property 'title' is missing. at (1, 10)",
                  "License object must have either identifier or url, not both at (2, 16)"));
  License const* license = result->openapi->info()->license();
  ASSERT_NE(license, nullptr);
  EXPECT_EQ(license->identifier(), "MIT");
  EXPECT_EQ(license->url(), "https://x");
  EXPECT_EQ(result->openapi->info()->version(), "2");
}

// The issue stands at (1, 14), the first server, and the list ends there: the second server,
// though complete, is not kept either.
TEST(ReadDocument, AServerWithoutUrlEndsTheServerList) {
  auto const result =
      readJson(R"({"servers": [{"description": "a"}, {"url": "https://b"}], "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Required property 'url' is missing. at (1, 14)"));
  EXPECT_THAT(result->openapi->servers(), IsEmpty());
}

// "zone" does not appear in the URL's braces, so the server list ends with an issue at (1, 1); the
// server is kept with its description but without its "x-a" extension, and the second server is
// never read.
TEST(ReadDocument, AnUndeclaredServerVariableEndsTheServerButKeepsWhatWasRead) {
  auto const result = readJson(R"({"servers": [
    {"url": "https://{region}.x", "description": "d", "x-a": 1,
     "variables": {"zone": {"default": "z"}}},
    {"url": "https://later"}], "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Invalid server variable: zone at (1, 1)"));
  ASSERT_EQ(result->openapi->servers().size(), 1u);
  Server const* server = result->openapi->servers().front().get();
  EXPECT_EQ(server->description(), "d");
  EXPECT_THAT(server->extensions(), IsEmpty());
}

// The missing default is reported at (2, 29), the variable object, yet its enum values are still
// kept.
TEST(ReadDocument, AServerVariableWithoutDefaultKeepsItsEnum) {
  auto const result = readJson(R"({"servers": [{"url": "https://{region}.x",
    "variables": {"region": {"enum": ["eu", "us"]}}}], "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Required property 'default' is missing. at (2, 29)"));
  ServerVariable const* region = result->openapi->servers().front()->variable("region");
  EXPECT_THAT(region->enumValues(), ElementsAre("eu", "us"));
}

// A repeated tag name is no issue, so both "a" tags are kept; the nameless third tag at (1, 41)
// ends the list, and "b" is not read.
TEST(ReadDocument, ATagWithoutNameStopsTheTagsAfterIt) {
  auto const result = readJson(
      R"({"tags": [{"name": "a"}, {"name": "a"}, {}, {"name": "b"}], "openapi": "3.1.0"})");
  ASSERT_EQ(result->openapi->tags().size(), 2u);
  EXPECT_THAT(issueLines(*result), ElementsAre("Required property 'name' is missing. at (1, 41)"));
}

// "other" names no declared scheme, so it is reported at (3, 40), the column of its array; both
// requirements are still kept, and the empty one has no items.
TEST(ReadDocument, SecurityRequirementsNameDeclaredSchemesOnly) {
  auto const result = readJson(R"({
  "components": {"securitySchemes": {"key": {"type": "apiKey", "in": "header", "name": "K"}}},
  "security": [{"key": ["s"], "other": []}, {}], "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Invalid security scheme name: other at (3, 40)"));
  auto const& requirements = result->openapi->securityRequirements();
  ASSERT_EQ(requirements.size(), 2u);
  EXPECT_THAT(requirements[0]->items().at("key"), ElementsAre("s"));
  EXPECT_THAT(requirements[1]->items(), IsEmpty());
}

// The single issue is attached to the Components node, the headers after the faulty parameter stay
// empty, and the paths outside the components are still read.
TEST(ReadDocument, AFailureInTheComponentsEndsThemWithOneIssue) {
  auto const result = readJson(R"({"components": {
    "parameters": {"p": {"name": "p"}},
    "headers": {"h": {}}},
  "paths": {"/a": {}}, "openapi": "3.1.0"})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Required property 'in' is missing. at (2, 25)"));
  ASSERT_EQ(result->issues.size(), 1u);
  EXPECT_EQ(result->issues[0].node, result->openapi->components());
  EXPECT_THAT(result->openapi->components()->headers(), IsEmpty());
  EXPECT_NE(result->openapi->paths()->item("/a"), nullptr);
}

// A 3.0.1 document still gets its webhooks and components path items read without an issue.
// webhook("a") gives the target path item, with its "shared" summary, while webhookNode("a") gives
// the Reference, which keeps its own description "d".
TEST(ReadDocument, WebhooksAreReadInEveryVersionAndMayReferenceComponents) {
  auto const result = readJson(R"({"openapi": "3.0.1",
    "components": {"pathItems": {"P": {"summary": "shared"}}},
    "webhooks": {"a": {"$ref": "#/components/pathItems/P", "description": "d"},
                 "b": {"post": {}}}})");
  EXPECT_THAT(result->issues, IsEmpty());
  ASSERT_NE(result->openapi->webhook("a"), nullptr);
  EXPECT_EQ(result->openapi->webhook("a")->summary(), "shared");
  auto const* reference = dynamic_cast<Reference const*>(result->openapi->webhookNode("a"));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->description(), "d");
  EXPECT_NE(result->openapi->webhook("b")->operation(HttpMethod::POST), nullptr);
}

// A callback's path item may be a reference to one kept under the components, as a path's may.
TEST(ReadDocument, CallbackPathItemsMayReferenceComponents) {
  // The referencing callback entry must resolve to the very object stored under the components,
  // compared by address, while the inline entry is a path item of its own.
  auto const result = readJson(R"({"openapi": "3.1.0",
    "components": {"pathItems": {"P": {"summary": "shared"}}},
    "paths": {"/a": {"post": {"responses": {"200": {"description": "ok"}},
      "callbacks": {"c": {"{$request.body#/url}": {"$ref": "#/components/pathItems/P"},
                          "{$request.body#/other}": {"summary": "inline"}}}}}}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Callback const* callback =
      result->openapi->paths()->item("/a")->operation(HttpMethod::POST)->callback("c");
  ASSERT_NE(callback, nullptr);
  EXPECT_EQ(callback->item("{$request.body#/url}"),
            result->openapi->components()->pathItems().at("P").get());
  ASSERT_NE(callback->item("{$request.body#/other}"), nullptr);
  EXPECT_EQ(callback->item("{$request.body#/other}")->summary(), "inline");
}

}  // namespace
}  // namespace corvane::openapi
