// References to places of the document that are no component ("$ref" to a header of some
// response, to a property of a component schema): engines see the target, a rewrite gives the
// reference back as written, and what cannot be followed is an issue at the "$ref" object.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "reader_test_support.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Operation const* operation(OpenAPIReadResult const& result, char const* path) {
  return result.openapi->paths()->item(path)->operation(HttpMethod::GET);
}

// As a bundler writes them: the second path reuses the first one's header, parameter, response
// and body by their places; the first path, read later in byte order, points back at the second.
constexpr char const* kBundled = R"({"openapi": "3.1.0", "info": {"title": "T", "version": "1"},
  "paths": {
    "/v2/1-clicks": {"get": {
      "parameters": [{"name": "a", "in": "query"}, {"name": "b", "in": "query"}],
      "responses": {"200": {"description": "ok",
        "headers": {"ratelimit-limit": {"description": "limit", "schema": {"type": "integer"}}}}}}},
    "/v2/apps": {"get": {
      "parameters": [{"$ref": "#/paths/~1v2~11-clicks/get/parameters/1"},
                     {"name": "c", "in": "query"}],
      "responses": {
        "200": {"description": "ok", "headers": {
          "ratelimit-limit": {"$ref": "#/paths/~1v2~11-clicks/get/responses/200/headers/ratelimit-limit"}}},
        "404": {"$ref": "#/paths/~1v2~11-clicks/get/responses/200"}}}},
    "/v1/early": {"get": {"responses": {
        "200": {"$ref": "#/paths/~1v2~1apps/get/responses/200"}}}}},
  "components": {"schemas": {
    "A": {"properties": {"id": {"type": "string", "format": "uuid"}}},
    "B": {"properties": {"id": {"$ref": "#/components/schemas/A/properties/id"}},
          "items": {"$ref": "#/components/schemas/A/properties/id"}}}}})";

TEST(ReadPointerReferences, EveryPositionSeesItsTargetAndKeepsItsText) {
  auto const result = readJson(kBundled);
  EXPECT_THAT(result->issues, IsEmpty());
  Operation const* first = operation(*result, "/v2/1-clicks");
  Operation const* apps = operation(*result, "/v2/apps");
  Response const* shared = first->responses()->response("200");

  Header const* header = apps->responses()->response("200")->header("ratelimit-limit");
  EXPECT_EQ(header, shared->header("ratelimit-limit"));
  EXPECT_EQ(apps->responses()->response("404"), shared);
  // Read before its target in byte order, the early path's reference still finds it.
  EXPECT_EQ(operation(*result, "/v1/early")->responses()->response("200"),
            apps->responses()->response("200"));
  // A parameter list keeps its order.
  ASSERT_EQ(apps->parameters().size(), 2u);
  EXPECT_EQ(apps->parameter(0), first->parameter(1));
  EXPECT_EQ(apps->parameter(1)->name(), "c");
  auto const* reference = dynamic_cast<Reference const*>(apps->parameters()[0].get());
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->pointerText(), "#/paths/~1v2~11-clicks/get/parameters/1");

  Schema const* id = result->openapi->components()->schema("A")->property("id");
  Schema const* b = result->openapi->components()->schema("B");
  EXPECT_EQ(b->property("id"), id);
  EXPECT_EQ(b->items(), id);
}

TEST(ReadPointerReferences, ARewriteGivesEachReferenceBackAsWritten) {
  auto const result = writer_test::read(kBundled);
  std::string const written = writer_test::rewrite(result.get());
  EXPECT_EQ(writer_test::compactAt(written, "/paths/~1v2~1apps/get/parameters/0"),
            R"({"$ref":"#/paths/~1v2~11-clicks/get/parameters/1"})");
  EXPECT_EQ(writer_test::compactAt(written, "/paths/~1v2~1apps/get/responses"),
            R"({"200":{"description":"ok","headers":{"ratelimit-limit":)"
            R"({"$ref":"#/paths/~1v2~11-clicks/get/responses/200/headers/ratelimit-limit"}}},)"
            R"("404":{"$ref":"#/paths/~1v2~11-clicks/get/responses/200"}})");
  EXPECT_EQ(writer_test::compactAt(written, "/components/schemas/B"),
            R"({"properties":{"id":{"$ref":"#/components/schemas/A/properties/id"}},)"
            R"("items":{"$ref":"#/components/schemas/A/properties/id"}})");
  // The written document reads back to the same text.
  EXPECT_EQ(writer_test::rewrite(writer_test::read(written).get()), written);
}

// As bundlers write them: a reference to a parameter of a path that comes later in the document,
// and one that names a parameter of another list by its place.
constexpr char const* kForward = R"({"openapi": "3.0.3", "info": {"title": "T", "version": "1"},
  "paths": {
    "/a/{app_id}/d/{dep_id}": {"get": {"parameters": [
      {"$ref": "#/paths/~1z~1%7Bapp_id%7D/get/parameters/0"},
      {"name": "dep_id", "in": "path", "required": true, "schema": {"type": "string"}}],
      "responses": {}}},
    "/a/{app_id}/d/{dep_id}/cancel": {"post": {"parameters": [
      {"$ref": "#/paths/~1z~1%7Bapp_id%7D/get/parameters/0"},
      {"$ref": "#/paths/~1a~1%7Bapp_id%7D~1d~1%7Bdep_id%7D/get/parameters/1"}],
      "responses": {}}},
    "/z/{app_id}": {"get": {"parameters": [
      {"name": "app_id", "in": "path", "required": true, "schema": {"type": "string"}}],
      "responses": {}}}}})";

std::vector<std::string> parameterNames(OpenAPIReadResult const& result, char const* path,
                                        HttpMethod method) {
  std::vector<std::string> names;
  Operation const* operation = result.openapi->paths()->item(path)->operation(method);
  for (Parameter const* parameter : operation->effectiveParameters()) {
    names.push_back(parameter->name());
  }
  return names;
}

// A reference stored only once its target has been read keeps its place in the list, so that a
// pointer to ".../parameters/1" names the same parameter before and after a rewrite.
TEST(ReadPointerReferences, AParameterListKeepsItsOrderWhateverItsEntriesReferTo) {
  auto const result = writer_test::read(kForward);
  EXPECT_THAT(parameterNames(*result, "/a/{app_id}/d/{dep_id}", HttpMethod::GET),
              ElementsAre("app_id", "dep_id"));
  EXPECT_THAT(parameterNames(*result, "/a/{app_id}/d/{dep_id}/cancel", HttpMethod::POST),
              ElementsAre("app_id", "dep_id"));

  std::string const written = writer_test::rewrite(result.get());
  EXPECT_EQ(writer_test::compactAt(written, "/paths/~1a~1{app_id}~1d~1{dep_id}/get/parameters"),
            R"([{"$ref":"#/paths/~1z~1%7Bapp_id%7D/get/parameters/0"},)"
            R"({"name":"dep_id","in":"path","required":true,"schema":{"type":"string"}}])");
  auto const again = writer_test::read(written);
  EXPECT_THAT(parameterNames(*again, "/a/{app_id}/d/{dep_id}/cancel", HttpMethod::POST),
              ElementsAre("app_id", "dep_id"));
}

// A path renamed after the read (as the paths-well-formed fix does) is named by its new URL in
// every pointer into it, written in the style of the original text.
TEST(ReadPointerReferences, ARewriteFollowsARenamedPath) {
  auto const result =
      writer_test::read(R"({"openapi": "3.0.3", "info": {"title": "T", "version": "1"},
  "paths": {
    "/Apps/{id}": {"get": {"parameters": [{"name": "id", "in": "path", "required": true},
                                          {"name": "q", "in": "query"}], "responses": {}}},
    "/b/{id}": {"get": {"parameters": [{"$ref": "#/paths/~1Apps~1%7Bid%7D/get/parameters/0"},
                                       {"$ref": "#/paths/~1Apps~1{id}/get/parameters/1"}],
                        "responses": {}}}}})");
  result->openapi->paths()->replaceUrl("/Apps/{id}", "/apps/{id}");
  std::string const written = writer_test::rewrite(result.get());
  EXPECT_EQ(writer_test::compactAt(written, "/paths/~1b~1{id}/get/parameters"),
            R"([{"$ref":"#/paths/~1apps~1%7Bid%7D/get/parameters/0"},)"
            R"({"$ref":"#/paths/~1apps~1{id}/get/parameters/1"}])");
  auto const again = writer_test::read(written);
  EXPECT_THAT(parameterNames(*again, "/b/{id}", HttpMethod::GET), ElementsAre("id", "q"));
}

// Two parameters of one name and location: the issue stands at the second of them in the list,
// whichever of the two the reader could store first.
TEST(ReadPointerReferences, ARepeatedParameterIsAnIssueAtTheSecondOfThePair) {
  auto const result = readJson(R"({"openapi": "3.0.3",
  "paths": {
    "/a/{id}": {"get": {"parameters": [
      {"$ref": "#/paths/~1z~1%7Bid%7D/get/parameters/0"},
      {"name": "id", "in": "path", "required": true}], "responses": {}}},
    "/b/{id}": {"get": {"parameters": [
      {"name": "id", "in": "path", "required": true},
      {"$ref": "#/components/parameters/Id"},
      {"name": "q", "in": "query"}], "responses": {}}},
    "/z/{id}": {"get": {"parameters": [
      {"name": "id", "in": "path", "required": true}], "responses": {}}}},
  "components": {"parameters": {"Id": {"name": "id", "in": "path", "required": true}}}})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Parameter already exists at (8, 7)",
                                               "Parameter already exists at (5, 7)"));
  // The path item goes on being read after the repeated reference.
  EXPECT_THAT(parameterNames(*result, "/b/{id}", HttpMethod::GET), ElementsAre("id", "q"));
}

// A cycle through such references, a place that holds nothing and a place of another kind are
// issues at the "$ref" objects; the read ends.
TEST(ReadPointerReferences, CyclesAndMissingOrWrongTargetsAreIssues) {
  auto const result = readJson(R"({"openapi": "3.1.0",
  "paths": {"/a": {"get": {"responses": {
    "200": {"$ref": "#/paths/~1a/get/responses/201"},
    "201": {"$ref": "#/paths/~1a/get/responses/200"},
    "202": {"$ref": "#/paths/~1nowhere/get/responses/200"},
    "203": {"$ref": "#/components/schemas/S"}}}}},
  "components": {"schemas": {
    "S": {"properties": {
      "a": {"$ref": "#/components/schemas/S/properties/b"},
      "b": {"$ref": "#/components/schemas/S/properties/a"}}}}}})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Circular reference: #/paths/~1a/get/responses/201 at (3, 12)",
                          "Circular reference: #/paths/~1a/get/responses/200 at (4, 12)",
                          "Unresolved reference: #/paths/~1nowhere/get/responses/200 at (5, 12)",
                          "Unresolved reference: #/components/schemas/S at (6, 12)",
                          "Unresolved references found",
                          "Circular reference: #/components/schemas/S/properties/a at (10, 12)",
                          "Circular reference: #/components/schemas/S/properties/b at (9, 12)"));
  EXPECT_THAT(operation(*result, "/a")->responses()->responses(), IsEmpty());
}

// A reference is quoted whole in its message, a control character in it escaped, so that the
// message and its place survive being printed.
TEST(ReadPointerReferences, AReferenceHoldingANulIsQuotedWholeAndEscaped) {
  auto const result = readJson(R"({"openapi": "3.0.3", "info": {"title": "T", "version": "1"},
  "paths": {"/q": {"$ref": "#/components/schemas/a\u0000b"}}})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Unresolved reference: #/components/schemas/a\\u0000b at (2, 19)"));
}

// A component written as a reference is an alias: no shared object of its own, found through
// its target, and written back as the reference it was.
TEST(ReadPointerReferences, AComponentWrittenAsAReferenceIsKeptAsAnAlias) {
  constexpr char const* kDocument = R"({"openapi": "3.1.0", "info": {"title": "T", "version": "1"},
  "paths": {"/a": {"get": {"responses": {"200": {"description": "d",
    "headers": {"h": {"$ref": "#/components/headers/Reference"}},
    "links": {"l": {"$ref": "#/components/links/Later"}}}}}}},
  "components": {
    "headers": {"ETag": {"description": "tag"},
                "Reference": {"$ref": "#/components/headers/ETag"}},
    "links": {"Later": {"$ref": "#/components/links/Zed"}, "Zed": {"operationId": "op"}}}})";
  auto const result = writer_test::read(kDocument);
  Components const* components = result->openapi->components();
  EXPECT_EQ(components->header("Reference"), nullptr);
  ASSERT_EQ(components->aliases().at("headers").size(), 1u);
  EXPECT_EQ(components->aliases().at("headers").at("Reference")->node(),
            components->header("ETag"));
  Response const* response = operation(*result, "/a")->responses()->response("200");
  EXPECT_EQ(response->header("h"), components->header("ETag"));
  EXPECT_EQ(response->link("l"), components->link("Zed"));

  std::string const written = writer_test::rewrite(result.get());
  EXPECT_EQ(writer_test::compactAt(written, "/components"),
            R"({"headers":{"ETag":{"description":"tag"},)"
            R"("Reference":{"$ref":"#/components/headers/ETag"}},)"
            R"("links":{"Later":{"$ref":"#/components/links/Zed"},"Zed":{"operationId":"op"}}})");
  EXPECT_EQ(writer_test::compactAt(written, "/paths/~1a/get/responses/200"),
            R"({"description":"d","headers":{"h":{"$ref":"#/components/headers/Reference"}},)"
            R"("links":{"l":{"$ref":"#/components/links/Later"}}})");
}

// In 3.1 the keywords beside a media type's "$ref" apply, as in every other schema position; only
// "summary", which no schema has, is dropped. 3.0 ignores them.
TEST(ReadPointerReferences, AMediaTypeSchemaWithKeywordsBesideItsReferenceKeepsThem) {
  constexpr char const* kBody = R"("paths": {"/a": {"post": {"requestBody": {"content": {
    "application/json": {"schema": {"$ref": "#/components/schemas/S", "title": "T",
      "default": 1, "x-a": true, "summary": "s"}},
    "text/plain": {"schema": {"$ref": "#/components/schemas/S"}}}}, "responses": {}}}},
  "components": {"schemas": {"S": {"type": "integer"}}}})";
  auto const result = readJson(std::string(R"({"openapi": "3.1.0",)") + kBody);
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* target = result->openapi->components()->schema("S");
  RequestBody const* body =
      result->openapi->paths()->item("/a")->operation(HttpMethod::POST)->requestBody();
  Schema const* alias = body->mediaType("application/json")->schema();
  ASSERT_NE(alias, target);
  EXPECT_EQ(alias->allOf(0), target);
  EXPECT_EQ(alias->title(), "T");
  ASSERT_NE(alias->defaultValue(), nullptr);
  EXPECT_EQ(alias->extensions().size(), 1u);
  EXPECT_EQ(body->mediaType("text/plain")->schema(), target);

  std::string const written = writer_test::rewrite(
      writer_test::read(
          std::string(R"({"openapi": "3.1.0", "info": {"title": "T", "version": "1"},)") + kBody)
          .get());
  EXPECT_EQ(writer_test::compactAt(written,
                                   "/paths/~1a/post/requestBody/content/application~1json/schema"),
            R"({"title":"T","default":1,"x-a":true,"allOf":[{"$ref":"#/components/schemas/S"}]})");

  auto const older = readJson(std::string(R"({"openapi": "3.0.3",)") + kBody);
  EXPECT_EQ(older->openapi->paths()
                ->item("/a")
                ->operation(HttpMethod::POST)
                ->requestBody()
                ->mediaType("application/json")
                ->schema(),
            older->openapi->components()->schema("S"));
}

}  // namespace
}  // namespace corvane::openapi
