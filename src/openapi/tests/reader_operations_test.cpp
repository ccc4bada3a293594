/*
 * Tests how the reader builds paths, operations, parameters, references, responses, links and
 * security schemes, and which issues it reports where. withOperation wraps one GET operation in a
 * document with the single path "/p" and optional components, and operationOf fetches that
 * operation back. Each test checks the built model together with the exact issue lines from
 * issueLines, message and position both. Issue positions depend on the layout withOperation
 * produces, so the tests' expected lines and columns follow from that text.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A document whose only path "/p" has one "get" operation written as `operation`.
std::string withOperation(std::string const& operation, std::string const& components = "{}") {
  return R"({"openapi": "3.1.0", "components": )" + components + R"(,
"paths": {"/p": {"get": )" +
         operation + "}}}";
}

Operation const* operationOf(OpenAPIReadResult const& result) {
  // The path "/p" and its GET operation must exist, because the result is dereferenced without
  // checks.
  return result.openapi->paths()->item("/p")->operation(HttpMethod::GET);
}

TEST(ReadPaths, PathsAreCreatedInByteOrderAndXDashMembersAreExtensions) {
  auto const result =
      readJson(R"({"paths": {"/pets": {}, "x-note": {"a": 1}, "/a": {}}, "openapi": "3.1.0"})");
  Paths const* paths = result->openapi->paths();
  std::vector<std::string> urls;
  for (auto const& [url, item] : paths->items()) urls.push_back(url);
  // Paths are listed in byte order, "/a" before "/pets", whatever their order in the text.
  // "x-note" becomes an extension, not a path.
  EXPECT_THAT(urls, ElementsAre("/a", "/pets"));
  EXPECT_NE(paths->extension("x-note"), nullptr);
}

TEST(ReadPaths, AnOperationOfTheWrongKindEndsThePaths) {
  auto const result = readJson(
      R"({"paths": {"/a": {"get": "x", "x-a": 1}, "/b": {}, "/c": "x"}, "openapi": "3.1.0"})");
  // Column 18 is where the "/a" item opens. After this issue nothing more is read: "x-a" is not
  // stored, "/b" is never created, and "/c" is not reported.
  EXPECT_THAT(issueLines(*result),
              ElementsAre("An object value is expected for 'get'. at (1, 18)"));
  EXPECT_THAT(result->openapi->paths()->item("/a")->extensions(), IsEmpty());
  EXPECT_EQ(result->openapi->paths()->item("/b"), nullptr);
}

TEST(ReadPaths, APathItemThatIsNoObjectStaysEmpty) {
  auto const result = readJson(R"({"paths": {"/a": "x"}, "openapi": "3.1.0"})");
  // Here the issue is placed at the value "x" (column 18), its message has no final period, and
  // the item is still created.
  EXPECT_THAT(issueLines(*result), ElementsAre("Expected an object for '/a' at (1, 18)"));
  EXPECT_NE(result->openapi->paths()->item("/a"), nullptr);
}

// Undeclared names are kept too (operation tags need no top-level entry); non-strings and empty
// names are skipped silently.
TEST(ReadOperations, TagsLinkDeclaredNamesAndKeepUndeclaredOnes) {
  auto const result = readJson(R"({"tags": [{"name": "pets"}, {"name": "pets"}],
    "paths": {"/p": {"get": {"tags": [1, "", "pets", "undeclared"]}}}, "openapi": "3.1.0"})");
  // 1 and "" are dropped. "pets" links to the first of the two equal top-level tags, and
  // "undeclared" gets a tag of its own that is not added to the top-level list, which keeps both
  // duplicates with no issue.
  EXPECT_THAT(result->issues, IsEmpty());
  auto const& tags = operationOf(*result)->tags();
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_EQ(tags[0], result->openapi->tags()[0].get());
  EXPECT_EQ(tags[1]->name(), "undeclared");
  EXPECT_EQ(result->openapi->tags().size(), 2u);
}

TEST(ReadOperations, AnEmptySecurityListStopsInheritingAndAnObjectIsAnIssue) {
  struct Row {
    char const* security;
    bool inherits;
    std::size_t issues;
  };
  // An empty list turns inheriting off. A missing member leaves it on. An object is one issue and
  // leaves it on.
  Row const rows[] = {
      {R"(, "security": [])", false, 0}, {"", true, 0}, {R"(, "security": {})", true, 1}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.security);
    auto const result =
        readJson(withOperation(std::string(R"({"summary": "s")") + row.security + "}"));
    EXPECT_EQ(operationOf(*result)->inheritsSecurity(), row.inherits);
    EXPECT_EQ(result->issues.size(), row.issues);
  }
}

TEST(ReadOperations, AnEmptyOperationIdIsAnIssue) {
  auto const result = readJson(withOperation(R"({"operationId": ""})"));
  ASSERT_EQ(result->issues.size(), 1u);
  // An empty operationId counts as an issue, unlike an absent one; only the message is checked.
  EXPECT_EQ(result->issues[0].message, "OperationId cannot be empty");
}

TEST(ReadOperations, ResponsesKeepTheirKeysAndXDashObjectsAreExtensions) {
  auto const result = readJson(withOperation(R"({"responses": {
    "200": {"description": "ok"}, "2XX": {}, "x-rate": {"limit": 1}}})"));
  Responses const* responses = operationOf(*result)->responses();
  // "200" and "2XX" are kept as literal keys, and "2XX" is accepted without a description. The
  // "x-" member becomes an extension.
  EXPECT_EQ(responses->responses().size(), 2u);
  EXPECT_NE(responses->response("2XX"), nullptr);
  EXPECT_NE(responses->extension("x-rate"), nullptr);
  EXPECT_THAT(result->issues, IsEmpty());
}

TEST(ReadParameters, OneBadParameterIsOneIssueAtItsPlaceAndTheOthersAreRead) {
  auto const result = readJson(withOperation(R"({"parameters": [
    {"name": "a"},
    {"name": "b", "in": "body"},
    {"name": "c", "in": "query"},
    {"name": "c", "in": "query"},
    {"name": "d", "in": "path", "required": false},
    {"name": "e", "in": "query", "style": "matrix"}]})"));
  // A missing "in" or a duplicate parameter is placed at the parameter's opening brace (column 5).
  // A bad location, required value or style is placed at the offending value, for example "body"
  // at column 25 and false at column 45.
  EXPECT_THAT(issueLines(*result), ElementsAre("Required property 'in' is missing. at (3, 5)",
                                               "Invalid parameter location: body at (4, 25)",
                                               "Parameter already exists at (6, 5)",
                                               "Path parameters must be required at (7, 45)",
                                               "Invalid query parameter style: matrix at (8, 43)"));
  Operation const* operation = operationOf(*result);
  // Three of the six parameters survive, and the issue about the missing "in" is attached to the
  // operation node.
  EXPECT_EQ(operation->parameters().size(), 3u);
  EXPECT_EQ(result->issues[0].node, operation);
}

TEST(ReadParameters, ExplodeDefaultsToTrueForTheFormStyleOnly) {
  auto const result = readJson(withOperation(R"({"parameters": [
    {"name": "form", "in": "query"},
    {"name": "deep", "in": "query", "style": "deepObject"},
    {"name": "deepExploded", "in": "query", "style": "deepObject", "explode": true},
    {"name": "formFlat", "in": "query", "explode": false},
    {"name": "id", "in": "path"},
    {"name": "h", "in": "header"},
    {"name": "c", "in": "cookie"}],
    "requestBody": {"content": {"application/x-www-form-urlencoded": {"encoding": {
      "a": {}, "b": {"style": "pipeDelimited"}, "c": {"style": "matrix", "allowReserved": true}}}}}})"));
  Operation const* operation = operationOf(*result);
  std::vector<std::pair<std::string, bool>> explode;
  for (std::size_t i = 0; i < operation->parameters().size(); ++i) {
    explode.emplace_back(operation->parameter(i)->name(), operation->parameter(i)->explode());
  }
  // Without "explode", query and cookie parameters (style form by default) give true, while
  // deepObject, path and header give false. An explicit explode always wins.
  EXPECT_THAT(explode, ElementsAre(std::pair<std::string, bool>{"form", true},
                                   std::pair<std::string, bool>{"deep", false},
                                   std::pair<std::string, bool>{"deepExploded", true},
                                   std::pair<std::string, bool>{"formFlat", false},
                                   std::pair<std::string, bool>{"id", false},
                                   std::pair<std::string, bool>{"h", false},
                                   std::pair<std::string, bool>{"c", true}));
  MediaType const* form = operation->requestBody()->mediaType("application/x-www-form-urlencoded");
  EXPECT_TRUE(form->encoding("a")->explode());
  EXPECT_FALSE(form->encoding("b")->explode());
  EXPECT_EQ(form->encoding("c")->style(), Encoding::Style::form);
  EXPECT_TRUE(form->encoding("c")->allowReserved());
  EXPECT_THAT(issueLines(*result), ElementsAre("Invalid encoding style: matrix at (11, 64)"));
}

TEST(ReadParameters, SchemaWinsOverContentAndContentMustHaveOneEntry) {
  auto const result = readJson(withOperation(R"({"parameters": [
    {"name": "a", "in": "query", "schema": {"type": "string"}, "content": {"x/y": {}}},
    {"name": "b", "in": "query", "content": {"text/plain": {}, "application/json": {}}},
    {"name": "c", "in": "query", "example": 5, "examples": {"e": {"value": 1}}}]})"));
  Operation const* operation = operationOf(*result);
  // Having both schema and content is not an issue, and the schema is used.
  EXPECT_EQ(operation->parameter(0)->schemaOrMediaType().schemaMode(),
            SchemaOrMediaType::SchemaMode::schema);
  EXPECT_EQ(operation->parameter(1)->schemaOrMediaType().mediaType().first, "application/json");
  EXPECT_EQ(operation->parameter(2)->examples().exampleMode(), Examples::ExampleMode::embedded);
  // The model keeps one of the two; the named examples a rewrite would drop are an issue.
  EXPECT_THAT(issueLines(*result),
              ElementsAre("content must have exactly one entry at (4, 45)",
                          "example and examples are mutually exclusive at (5, 60)"));
}

TEST(ReadReferences, AMissingNonSchemaTargetIsAnIssueAndTheEntryIsLeftOut) {
  auto const result =
      readJson(withOperation(R"({
    "parameters": [{"$ref": "#/components/parameters/Missing"}],
    "requestBody": {"$ref": "#/components/requestBodies/Missing"},
    "responses": {"404": {"$ref": "#/components/responses/NotFound"},
                  "500": {"$ref": "#/components/responses/notfound"}}})",
                             R"({"responses": {"NotFound": {"description": "n"}}})"));
  // Each issue is placed at its reference object. "notfound" fails against "NotFound", so lookups
  // are case-sensitive. Every unresolved entry is left out of the model.
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Unresolved reference: #/components/parameters/Missing at (3, 20)",
                          "Unresolved reference: #/components/requestBodies/Missing at (4, 20)",
                          "Unresolved reference: #/components/responses/notfound at (6, 26)"));
  Operation const* operation = operationOf(*result);
  EXPECT_THAT(operation->parameters(), IsEmpty());
  EXPECT_EQ(operation->requestBodyNode(), nullptr);
  EXPECT_EQ(operation->responses()->responses().size(), 1u);
  EXPECT_EQ(operation->responses()->response("404")->description(), "n");
}

TEST(ReadReferences, ComponentNamesInReferencesAreJsonPointerTokens) {
  auto const result = readJson(withOperation(R"({"responses": {
    "200": {"$ref": "#/components/responses/a~1b"},
    "201": {"$ref": "#/components/responses/c~0d%20e"},
    "202": {"$ref": "#/components/responses/a/b"}}})",
                                             R"({"responses": {"a/b": {}, "c~d e": {}}})"));
  Responses const* responses = operationOf(*result)->responses();
  Components const* components = result->openapi->components();
  // "~1" decodes to "/", "~0" to "~" and "%20" to a space. An unescaped "/" splits into two tokens
  // and does not resolve.
  EXPECT_EQ(responses->response("200"), components->response("a/b"));
  EXPECT_EQ(responses->response("201"), components->response("c~d e"));
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Unresolved reference: #/components/responses/a/b at (5, 12)"));
}

TEST(ReadReferences, ReferenceObjectsKeepTheirTextsAndExtensions) {
  auto const result = readJson(withOperation(R"({"responses": {
    "200": {"$ref": "#/components/responses/R", "summary": 5, "description": "d", "x-note": 1,
            "other": 2}}})",
                                             R"({"responses": {"R": {}}})"));
  auto const* reference =
      dynamic_cast<Reference const*>(operationOf(*result)->responses()->responseNode("200"));
  ASSERT_NE(reference, nullptr);
  // A summary of the wrong kind is dropped with an issue at the reference object. "other" is
  // neither an extension nor an issue.
  EXPECT_EQ(reference->summary(), std::nullopt);
  EXPECT_EQ(reference->description(), "d");
  EXPECT_NE(reference->extension("x-note"), nullptr);
  EXPECT_EQ(reference->extensions().size(), 1u);
  EXPECT_THAT(issueLines(*result),
              ElementsAre("A string value is expected for 'summary'. at (3, 12)"));
}

TEST(ReadResponses, LinksAndHeadersAreRead) {
  auto const result = readJson(withOperation(R"({"responses": {"200": {
    "headers": {"X-Rate": {"schema": {"type": "integer"}, "required": true}},
    "links": {"next": {"operationRef": "#/paths/~1p/get", "operationId": "ignored",
                       "parameters": {"id": "$response.body#/id"}, "description": 5,
                       "server": {"url": "https://{host}", "variables": {"host": {"default": "h"}}}}}}}})"));
  Response const* response = operationOf(*result)->responses()->response("200");
  EXPECT_TRUE(response->header("X-Rate")->required());
  Link const* link = response->link("next");
  EXPECT_EQ(link->operationRef(), "#/paths/~1p/get");
  // When both are given, operationRef is kept and operationId is dropped, with no issue. Only the
  // numeric description is reported.
  EXPECT_EQ(link->operationId(), std::nullopt);
  EXPECT_EQ(link->server()->variable("host")->defaultValue(), "h");
  ASSERT_EQ(result->issues.size(), 1u);
  EXPECT_EQ(result->issues[0].message, "A string value is expected for 'description'.");
}

// A rewrite would drop a member the Link has no field for, such as "body" misspelt for "server".
TEST(ReadResponses, AnUnknownLinkMemberIsAnIssueAtItsValue) {
  auto const result = readJson(withOperation(R"({"responses": {"200": {"description": "d",
    "links": {"next": {"operationId": "op", "x-a": 1, "body": {"url": "https://a"}}}}}})"));
  // Column 63 is where the "body" value opens. "x-a" is accepted as an extension, and the rest of
  // the link is still read.
  EXPECT_THAT(issueLines(*result), ElementsAre("Unknown link property: body at (3, 63)"));
  EXPECT_EQ(operationOf(*result)->responses()->response("200")->link("next")->operationId(), "op");
}

TEST(ReadSecuritySchemes, EachTypeIsReadAndUnknownTextsLeaveTheSchemeOut) {
  auto const result = readJson(R"({"components": {"securitySchemes": {
    "bearer": {"type": "http", "scheme": "Bearer", "bearerFormat": "JWT"},
    "basic": {"type": "http", "scheme": "BASIC"},
    "custom": {"type": "http", "scheme": "custom"},
    "key": {"type": "apiKey", "in": "body", "name": "k"},
    "mtls": {"type": "mutualTLS"},
    "oauth": {"type": "oauth2", "flows": {"authorizationCode": {"tokenUrl": "t",
      "authorizationUrl": "a", "scopes": {"read": "r"}}}},
    "oauthEmpty": {"type": "oauth2"},
    "oidc": {"type": "openIdConnect", "openIdConnectUrl": "https://o"},
    "unknown": {"type": "magic"}}}, "openapi": "3.1.0"})");
  // Each text issue is placed at the offending value. A scheme with an invalid text is left out,
  // but reading goes on to the next one.
  EXPECT_THAT(issueLines(*result), ElementsAre("Invalid HTTP scheme: custom at (4, 42)",
                                               "Invalid apiKey location: body at (5, 37)",
                                               "Invalid security scheme type: magic at (11, 25)"));
  Components const* components = result->openapi->components();
  auto const* bearer =
      dynamic_cast<HTTPSecurityScheme const*>(components->securityScheme("bearer"));
  // HTTP schemes match regardless of case: "Bearer" gives bearer and "BASIC" gives basic.
  EXPECT_EQ(bearer->scheme(), HTTPSecurityScheme::Scheme::bearer);
  EXPECT_EQ(bearer->bearerFormat(), "JWT");
  EXPECT_EQ(dynamic_cast<HTTPSecurityScheme const*>(components->securityScheme("basic"))->scheme(),
            HTTPSecurityScheme::Scheme::basic);
  EXPECT_EQ(components->securityScheme("custom"), nullptr);
  EXPECT_EQ(components->securityScheme("key"), nullptr);
  auto const* oauth =
      dynamic_cast<OAuth2SecurityScheme const*>(components->securityScheme("oauth"));
  EXPECT_EQ(oauth->flows()->authorizationCode()->scopes().at("read"), "r");
  // An oauth2 scheme with no flows is still created without an issue, as are mutualTLS and
  // openIdConnect.
  EXPECT_NE(components->securityScheme("oauthEmpty"), nullptr);
  EXPECT_NE(components->securityScheme("oidc"), nullptr);
  EXPECT_NE(components->securityScheme("mtls"), nullptr);
}

TEST(ReadSecuritySchemes, AFlowMissingItsUrlsNamesTheTokenUrlFirst) {
  auto const result = readJson(R"({"components": {"securitySchemes": {
    "a": {"type": "oauth2", "flows": {"authorizationCode": {"scopes": {}}}},
    "b": {"type": "mutualTLS"}}}, "openapi": "3.1.0"})");
  // Column 60 opens the flow object. Only tokenUrl is named, even though authorizationUrl is
  // missing too.
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Required property 'tokenUrl' is missing. at (2, 60)"));
  // "b" follows the failing flow and is not created, so, unlike the invalid-text issues above,
  // this issue ends reading of the remaining schemes.
  EXPECT_EQ(result->openapi->components()->securityScheme("b"), nullptr);
}

}  // namespace
}  // namespace corvane::openapi
