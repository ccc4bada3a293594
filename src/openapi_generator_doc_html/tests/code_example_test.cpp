// Request samples and response examples: URLs with placeholders, headers, bodies from examples or
// the generator, and commands that stay what they say when pasted.

#include "code_example.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/node.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/standalone_schema_writer.h"
#include "operation_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using test::SiteDocument;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// One POST that takes a header parameter from its path item, plus path and query parameters of its
// own and a JSON body example, so a single document feeds URL, header and body output.
constexpr char const* kVisits = R"(openapi: 3.1.0
info: {title: T, version: "1"}
servers: [{url: /api}]
paths:
  /pets/{petId}/visits:
    parameters:
      - {name: x-trace-id, in: header, schema: {type: string}}
    post:
      parameters:
        - {name: petId, in: path, required: true, schema: {type: string}}
        - {name: limit, in: query, schema: {type: integer}}
      requestBody:
        content:
          application/json:
            schema: {type: object, properties: {note: {type: string}}}
            example: {note: x}
      responses: {"200": {description: ok}}
)";

TEST(CodeExample, RequestSamplesOfAPostWithHeadersQueryAndAnExampleBody) {
  SiteDocument site(kVisits);
  auto const info = site.operation("/pets/{petId}/visits", "post");
  // The server /api prefixes the path, petId becomes the placeholder PET_ID, and the query
  // parameter limit, though not required, is appended as limit=LIMIT.
  EXPECT_EQ(buildUrl(info, findDefaultServer(info)), "/api/pets/PET_ID/visits?limit=LIMIT");

  // With true the body is the document's example written compactly after -d; the path item's
  // x-trace-id header appears as X-Trace-Id with placeholder X_TRACE_ID beside Content-Type.
  CodeSample const curl = generateCURLRequest(info, true);
  EXPECT_EQ(curl.code,
            "curl -L \\\n"
            "  -X POST \\\n"
            "  -H 'Content-Type: application/json' \\\n"
            "  -H 'X-Trace-Id: X_TRACE_ID' \\\n"
            "  /api/pets/PET_ID/visits?limit=LIMIT \\\n"
            "  -d '{\"note\":\"x\"}'");
  // generated stays false since the body came from an example, not from the schema generator.
  EXPECT_FALSE(curl.generated);

  CodeSample const fetch = generateVanillaJSRequest(info, true);
  // The fetch form carries the same URL, method, headers and body, the body passed through
  // JSON.stringify of the example's JSON text.
  EXPECT_EQ(fetch.code,
            "const json = await fetch(\"/api/pets/PET_ID/visits?limit=LIMIT\", {\n"
            "  method: \"POST\",\n"
            "  headers: {\n"
            "    \"Content-Type\": \"application/json\",\n"
            "    \"X-Trace-Id\": \"X_TRACE_ID\",\n"
            "  },\n"
            "  body: JSON.stringify({\"note\":\"x\"})\n"
            "});");
  EXPECT_FALSE(fetch.generated);

  // Without examples the generator makes the body.
  EXPECT_TRUE(generateCURLRequest(info, false).generated);
  EXPECT_TRUE(generateVanillaJSRequest(info, false).generated);
}

TEST(CodeExample, ShortFormsWithoutHeadersOrBody) {
  SiteDocument site(R"(openapi: 3.1.0
info: {title: T, version: "1"}
servers: [{url: "https://x.test"}]
paths:
  /pets:
    get: {responses: {"200": {description: ok}}}
    post: {responses: {"200": {description: ok}}}
)");
  auto const get = site.operation("/pets", "get");
  // A GET with no headers or body: curl needs no -X, and fetch takes the URL alone.
  EXPECT_EQ(generateCURLRequest(get, true).code, "curl -L \\\n  https://x.test/pets");
  EXPECT_EQ(generateVanillaJSRequest(get, true).code,
            "const json = await fetch(\"https://x.test/pets\");");
  // A POST with nothing else still needs an options object, since fetch defaults to GET, so only
  // method is written.
  EXPECT_EQ(generateVanillaJSRequest(site.operation("/pets", "post"), true).code,
            "const json = await fetch(\"https://x.test/pets\", {\n  method: \"POST\",\n});");
}

// One buildUrl case: a minimal document built from the server line, path and parameters, with the
// path text and URL expected.
struct UrlCase {
  char const* name;
  char const* servers;  // the document's "servers" line, or empty for none
  char const* path;     // as the document writes it
  // A YAML flow list of parameter objects, placed under the GET.
  char const* parameters;
  // Replaces info.path before the call, so a case can try path texts the document's path key does
  // not hold.
  std::string pathText;  // the path text handed to buildUrl
  std::string url;
};

TEST(CodeExample, UrlsJoinTheBaseAndExpandPathAndQueryWithPlaceholders) {
  // Worked cases: /api/ and /pets join with one slash; filter[status] is sent as
  // filter%5Bstatus%5D with placeholder FILTERSTATUS; {name:2} keeps the first two letters of
  // NAME; in {b:c} the colon, lacking a length, stays in the name and is encoded as %3A; a lone %
  // becomes %25 while %41 stays.
  std::vector<UrlCase> const cases = {
      {"slash on both sides gives one", "servers: [{url: /api/}]", "/pets", "[]", "/pets",
       "/api/pets"},
      {"host with a slash and path with a slash give one",
       "servers: [{url: 'https://api.example.com/'}]", "/v1/customers", "[]", "/v1/customers",
       "https://api.example.com/v1/customers"},
      {"slash of the server alone is kept", "servers: [{url: /api/}]", "/pets", "[]", "pets",
       "/api/pets"},
      {"root server and a path", "servers: [{url: /}]", "/pets", "[]", "/pets", "/pets"},
      {"slash added between", "servers: [{url: /api}]", "/pets", "[]", "pets", "/api/pets"},
      {"slash of the path alone is kept", "servers: [{url: /api}]", "/pets", "[]", "/pets",
       "/api/pets"},
      {"slashes inside the path stay", "servers: [{url: /api/}]", "/pets", "[]", "//pets",
       "/api//pets"},
      {"server variable default",
       "servers: [{url: '/{version}', variables: {version: {default: beta}}}]", "/pets", "[]",
       "/pets", "/beta/pets"},
      {"no server gives an empty base", "", "/pets", "[]", "/pets", "/pets"},
      {"hyphenated query name", "", "/pets", "[{name: page-size, in: query}]", "/pets",
       "/pets?page-size=PAGE_SIZE"},
      {"brackets stay encoded", "", "/pets", "[{name: 'filter[status]', in: query}]", "/pets",
       "/pets?filter%5Bstatus%5D=FILTERSTATUS"},
      {"two query names", "", "/pets",
       "[{name: limit, in: query}, {name: offset, in: query}, {name: a, in: cookie}]", "/pets",
       "/pets?limit=LIMIT&offset=OFFSET"},
      {"hyphenated path variable", "", "/teams/{enterprise-team}",
       "[{name: enterprise-team, in: path, required: true}]", "/teams/{enterprise-team}",
       "/teams/ENTERPRISE_TEAM"},
      {"camel-case path variable", "", "/pets/{petId}", "[{name: petId, in: path, required: true}]",
       "/pets/{petId}", "/pets/PET_ID"},
      {"quote after a variable stays", "", "/users/{id}", "[]", "/users/{id}/o'reilly",
       "/users/ID/o'reilly"},
      {"characters no URI holds are encoded", "", "/users/{id}", "[]", "/users/{id}/a b\"<>\\^`|",
       "/users/ID/a%20b%22%3C%3E%5C%5E%60%7C"},
      {"lone percent and closing brace are encoded", "", "/users/{id}", "[]", "/a%/{id}/b}%41",
       "/a%25/ID/b%7D%41"},
      {"the same without a variable", "", "/users/{id}", "[]", "/a b/o'reilly", "/a%20b/o'reilly"},
      {"empty braces expand to nothing", "", "/users/{id}", "[]", "/files/{}/x", "/files//x"},
      {"a colon without a length belongs to the name", "", "/users/{id}", "[]", "/a/{b:c}",
       "/a/B%3AC"},
      {"prefix modifier", "", "/users/{id}", "[]", "/a/{name:2}", "/a/NA"},
      {"quote after a server variable stays",
       "servers: [{url: 'https://{region}.example.com/o''reilly', variables: {region: {default: "
       "eu}}}]",
       "/pets", "[]", "/pets", "https://eu.example.com/o'reilly/pets"},
  };
  for (UrlCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // The path key is single-quoted in the YAML so braces in it stay text.
    SiteDocument site(std::string("openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\n") +
                      c.servers + "\npaths:\n  '" + c.path + "':\n    get:\n      parameters: " +
                      c.parameters + "\n      responses: {\"200\": {description: ok}}\n");
    auto info = site.operation(c.path, "get");
    info.path = c.pathText;
    EXPECT_EQ(buildUrl(info, findDefaultServer(info)), c.url);
  }
}

TEST(CodeExample, QuoteInAPathIsEscapedForTheShellAndForJavaScript) {
  SiteDocument site(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  "/users/{id}/o'reilly":
    get: {responses: {"200": {description: ok}}}
)");
  auto const info = site.operation("/users/{id}/o'reilly", "get");
  // The apostrophe makes curl quote the whole URL and write the apostrophe as '\'' (close, escaped
  // quote, reopen); fetch uses a double-quoted string where it needs no escape.
  EXPECT_EQ(generateCURLRequest(info, true).code, "curl -L \\\n  '/users/ID/o'\\''reilly'");
  EXPECT_EQ(generateVanillaJSRequest(info, true).code,
            "const json = await fetch(\"/users/ID/o'reilly\");");
}

TEST(CodeExample, AnUnclosedExpressionRefusesTheSampleNamingMethodAndPath) {
  SiteDocument site(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  "/a/{b":
    get:
      servers: [{url: "https://{x}.test/{", variables: {x: {default: y}}}]
      responses: {"200": {description: ok}}
    put: {responses: {"200": {description: ok}}}
  "/c\x1b/{d":
    get: {responses: {"200": {description: ok}}}
)");
  auto const get = site.operation("/a/{b", "get");
  auto const put = site.operation("/a/{b", "put");
  // PUT has no server, and its path /a/{b has its { unclosed at index 3; the message starts with
  // the method and path.
  EXPECT_THAT(
      [&] { buildUrl(put, nullptr); },
      ThrowsMessage<openapi::NodeError>(StrEq("PUT /a/{b: Unclosed expression at offset 3")));
  EXPECT_THAT([&] { buildUrl(get, findDefaultServer(get)); },
              ThrowsMessage<openapi::NodeError>(StrEq(
                  "GET /a/{b: server URL https://{x}.test/{: Unclosed expression at offset 17")));
  // A control character of the path is quoted, so the message is whole wherever it is printed.
  EXPECT_THAT([&] { buildUrl(site.operation("/c\x1b/{d", "get"), nullptr); },
              ThrowsMessage<openapi::NodeError>(
                  StrEq("GET /c\\u001B/{d: Unclosed expression at offset 4")));
}

TEST(CodeExample, ExamplesTooDeepForTheJsonWriterAreCutWithAMarker) {
  std::string example = "1";
  // 200 nested arrays around 1, deeper than the writer goes.
  for (int level = 0; level < 200; ++level) example = "[" + example + "]";
  SiteDocument site(
      "openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\npaths:\n  /a:\n    get:\n"
      "      responses:\n        \"200\":\n          description: ok\n"
      "          content: {application/json: {example: " +
      example + "}}\n");
  // true asks for the document's example, so the cut applies to example output.
  CodeSample const sample = generateJSONResponse(
      site.operation("/a", "get").operation->responses()->response("200"), true);
  // The arrays down to the 127th level are shown, and the marker stands for the rest.
  EXPECT_EQ(std::count(sample.code.begin(), sample.code.end(), '['), 127);
  EXPECT_NE(sample.code.find(openapi::kCutMarker), std::string::npos);
}

TEST(CodeExample, ServersComeFromTheOperationThenThePathItemThenTheDocument) {
  SiteDocument site(R"(openapi: 3.1.0
info: {title: T, version: "1"}
servers: [{url: /doc}]
paths:
  /a:
    servers: [{url: /item}]
    get: {servers: [{url: /own}], responses: {"200": {description: ok}}}
    put: {responses: {"200": {description: ok}}}
  /b:
    get: {responses: {"200": {description: ok}}}
)");
  // get has its own servers, put only the path item's, and /b neither, giving /own, /item and
  // /doc.
  EXPECT_EQ(findDefaultServer(site.operation("/a", "get"))->url(), "/own");
  EXPECT_EQ(findDefaultServer(site.operation("/a", "put"))->url(), "/item");
  EXPECT_EQ(findDefaultServer(site.operation("/b", "get"))->url(), "/doc");
}

TEST(CodeExample, HeadersAndTheJsonMediaTypeKey) {
  SiteDocument site(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /json:
    post:
      parameters: [{name: content-type, in: header}]
      requestBody: {content: {application/json: {schema: {type: integer, const: 3}}}}
      responses: {"200": {description: ok}}
  /charset:
    post:
      requestBody: {content: {"application/json; charset=utf-8": {schema: {type: integer, const: 7}}}}
      responses:
        "200":
          description: ok
          content: {"Application/JSON; charset=UTF-8": {schema: {type: integer, const: 8}}}
)");
  HeaderSet headers;
  // buildHeaders fills a HeaderSet from the operation; the header parameter content-type comes out
  // as Content-Type with placeholder CONTENT_TYPE, the only entry expected although the operation
  // also has a JSON request body.
  buildHeaders(site.operation("/json", "post").operation, headers);
  EXPECT_EQ(headers, (HeaderSet{{"Content-Type", "CONTENT_TYPE"}}));
  // Parameters and letter case leave the media type JSON; the request says the content type as the
  // document writes it.
  auto const charset = site.operation("/charset", "post");
  // With no example, the body 7 comes from the schema's const.
  EXPECT_EQ(generateCURLRequest(charset, true).code,
            "curl -L \\\n  -X POST \\\n  -H 'Content-Type: application/json; charset=utf-8' \\\n"
            "  /charset \\\n  -d '7'");
  EXPECT_EQ(generateVanillaJSRequest(charset, true).code,
            "const json = await fetch(\"/charset\", {\n  method: \"POST\",\n  headers: {\n"
            "    \"Content-Type\": \"application/json; charset=utf-8\",\n  },\n"
            "  body: JSON.stringify(7)\n});");
  auto const* const ok = charset.operation->responses()->response("200");
  // A response sample is pretty output and ends with a newline, so a bare 8 reads "8\n".
  EXPECT_EQ(generateJSONResponse(ok, true).code, "8\n");
}

TEST(CodeExample, QuotesInsideSamplesCannotEndTheirStrings) {
  SiteDocument site(R"yaml(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /notes:
    put:
      parameters:
        - {name: "x-it's", in: header}
        - {name: a, in: query}
        - {name: b, in: query}
      requestBody:
        content:
          application/json:
            example: {note: "it's \"quoted\" \\ $(rm -rf x)"}
      responses: {"200": {description: ok}}
)yaml");
  auto const info = site.operation("/notes", "put");
  // In curl the apostrophes become '\'' and the rest, $( ) and backslashes included, stays inside
  // single quotes where the shell expands nothing; the & in the query makes the URL quoted too,
  // while a URL with only ? is left bare, as in the visits sample.
  EXPECT_EQ(generateCURLRequest(info, true).code,
            "curl -L \\\n"
            "  -X PUT \\\n"
            "  -H 'Content-Type: application/json' \\\n"
            "  -H 'X-It-S: X_IT'\\''S' \\\n"
            "  '/notes?a=A&b=B' \\\n"
            "  -d '{\"note\":\"it'\\''s \\\"quoted\\\" \\\\ $(rm -rf x)\"}'");
  // In fetch the example's JSON text keeps its escaped quotes and backslash, which JavaScript
  // reads back as the same string; the header name x-it's splits at the apostrophe into X-It-S
  // while its value placeholder keeps it as X_IT'S.
  EXPECT_EQ(generateVanillaJSRequest(info, true).code,
            "const json = await fetch(\"/notes?a=A&b=B\", {\n"
            "  method: \"PUT\",\n"
            "  headers: {\n"
            "    \"Content-Type\": \"application/json\",\n"
            "    \"X-It-S\": \"X_IT'S\",\n"
            "  },\n"
            "  body: JSON.stringify({\"note\":\"it's \\\"quoted\\\" \\\\ $(rm -rf x)\"})\n"
            "});");
}

// /named lists examples b then a, /valueless has one example with only externalValue, and /text
// offers no JSON media type.
constexpr char const* kExamples = R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /named:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {type: integer, const: 7}
              examples:
                b: {value: {name: b}}
                a: {value: {name: a, list: [1, 2]}}
  /valueless:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {type: integer, const: 7}
              examples: {only: {externalValue: "https://x.test/e.json"}}
  /text:
    get:
      responses:
        "200": {description: ok, content: {text/plain: {schema: {type: string}}}}
)";

// The 200 response of the GET on path; each path of kExamples has one.
openapi::Response const* okResponse(SiteDocument const& site, std::string const& path) {
  return site.operation(path, "get").operation->responses()->response("200");
}

TEST(CodeExample, ResponseExamplesTakeTheFirstNamedExampleElseTheGenerator) {
  SiteDocument site(kExamples);
  // a is shown though b is written first, so the pick follows example names rather than text
  // order; three runs check it does not change.
  for (int run = 0; run < 3; ++run) {
    CodeSample const named = generateJSONResponse(okResponse(site, "/named"), true);
    // The output is indented by two spaces with keys in name order, list before name, and ends
    // with a newline.
    EXPECT_EQ(named.code, "{\n  \"list\": [\n    1,\n    2\n  ],\n  \"name\": \"a\"\n}\n");
    EXPECT_FALSE(named.generated);
  }
  // With false the examples are ignored and the schema's const 7 is generated.
  CodeSample const generated = generateJSONResponse(okResponse(site, "/named"), false);
  EXPECT_EQ(generated.code, "7\n");
  EXPECT_TRUE(generated.generated);
  // An externalValue gives no value to show, so the generator fills in and generated is true.
  CodeSample const valueless = generateJSONResponse(okResponse(site, "/valueless"), true);
  EXPECT_EQ(valueless.code, "7\n");
  EXPECT_TRUE(valueless.generated);
  // A text/plain response gets no JSON sample: empty code, and generated false.
  CodeSample const text = generateJSONResponse(okResponse(site, "/text"), true);
  EXPECT_EQ(text.code, "");
  EXPECT_FALSE(text.generated);
}

TEST(CodeExample, PlaceholdersAreDecodedWithoutBracketsInConstCase) {
  EXPECT_EQ(placeholderValue("petId"), "PET_ID");
  // The %5B and %5D are decoded and then dropped, so filter[status] gives FILTERSTATUS; the
  // camel-case break in petId and the hyphen in page-size both give an underscore.
  EXPECT_EQ(placeholderValue("filter%5Bstatus%5D"), "FILTERSTATUS");
  EXPECT_EQ(placeholderValue("page-size"), "PAGE_SIZE");
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
