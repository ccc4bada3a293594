// Object writers on documents read from text: each case rewrites a small document and compares
// one object of the output, as compact JSON in the written key order.

#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/writer.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

using writer_test::compactAt;
using writer_test::read;
using writer_test::rewrite;

// One row per written object: the document to read, where to look in the rewritten output, and
// what to expect there; `name` becomes the instance's name.
struct ObjectCase {
  char const* name;
  // Goes verbatim into the "openapi" member of the built document.
  char const* version;
  // The members of the document after "openapi" and "info".
  char const* members;
  // A JSON Pointer into the written document, where "~1" stands for "/" inside keys such as
  // "/a/{id}"; the empty pointer selects the whole document.
  char const* pointer;
  char const* expected;
};

// One operation around the given parameter list.
#define PARAMETERS(list)                              \
  R"("paths":{"/a/{id}":{"get":{"parameters":[)" list \
  R"(],"responses":{"200":{"description":"ok"}}}}})"

// The rows pin what the writer adds, drops or reorders. It adds "required":true to a path
// parameter. It writes "explode" only when it differs from the default, which is true for form
// (query and cookie) and false for the other styles shown, so a header's explode false and a
// cookie's explode true vanish. An empty operation "security" list is kept, but the document's
// empty list is dropped, as is an empty "components". The http scheme "bearer" comes out as
// "Bearer".
ObjectCase const kObjectCases[] = {
    // Parameters: "required" of path parameters and the "explode" defaults of each style.
    {"PathParameterAlwaysRequired", "3.1.0", PARAMETERS(R"({"name":"id","in":"path"})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"id","in":"path","required":true})"},
    {"PathParameterStyleAndExplode", "3.1.0",
     PARAMETERS(R"({"name":"id","in":"path","required":true,"style":"label","explode":true})"),
     "/paths/~1a~1{id}/get/parameters/0",
     R"({"name":"id","in":"path","required":true,"style":"label","explode":true})"},
    {"QueryFormWithoutExplode", "3.1.0", PARAMETERS(R"({"name":"q","in":"query","explode":false})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"q","in":"query","explode":false})"},
    {"QueryFormExplodedByDefault", "3.1.0", PARAMETERS(R"({"name":"q","in":"query"})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"q","in":"query"})"},
    {"QueryDeepObjectExploded", "3.1.0",
     PARAMETERS(R"({"name":"q","in":"query","style":"deepObject","explode":true})"),
     "/paths/~1a~1{id}/get/parameters/0",
     R"({"name":"q","in":"query","style":"deepObject","explode":true})"},
    {"QueryPipeDelimitedNotExplodedByDefault", "3.1.0",
     PARAMETERS(R"({"name":"q","in":"query","style":"pipeDelimited"})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"q","in":"query","style":"pipeDelimited"})"},
    {"HeaderParameterWithoutExplode", "3.1.0",
     PARAMETERS(R"({"name":"h","in":"header","explode":false,"required":true})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"h","in":"header","required":true})"},
    // Cookies are in the "form" style, exploded by default: only false is written.
    {"CookieNotExploded", "3.1.0", PARAMETERS(R"({"name":"c","in":"cookie","explode":false})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"c","in":"cookie","explode":false})"},
    {"CookieExplodedByDefault", "3.1.0", PARAMETERS(R"({"name":"c","in":"cookie","explode":true})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"c","in":"cookie"})"},
    {"ParameterInContentForm", "3.1.0",
     PARAMETERS(R"({"name":"q","in":"query","content":{"application/json":{"schema":)"
                R"({"type":"object"}}}})"),
     "/paths/~1a~1{id}/get/parameters/0",
     R"({"name":"q","in":"query","content":{"application/json":{"schema":{"type":"object"}}}})"},
    {"ParameterWithReferencedSchema", "3.1.0",
     R"("paths":{"/a":{"parameters":[{"name":"q","in":"query","schema":)"
     R"({"$ref":"#/components/schemas/Q"}}]}},"components":{"schemas":{"Q":{"type":"string"}}})",
     "/paths/~1a/parameters/0",
     R"({"name":"q","in":"query","schema":{"$ref":"#/components/schemas/Q"}})"},
    {"ParameterWithEmbeddedExample", "3.1.0",
     PARAMETERS(R"({"name":"q","in":"query","example":[1,{"a":null}]})"),
     "/paths/~1a~1{id}/get/parameters/0", R"({"name":"q","in":"query","example":[1,{"a":null}]})"},
    {"ParameterWithNamedExamplesInByteOrder", "3.1.0",
     PARAMETERS(R"({"name":"q","in":"query","examples":{"b":{"value":1},"a":{"summary":"s"}}})"),
     "/paths/~1a~1{id}/get/parameters/0",
     R"({"name":"q","in":"query","examples":{"a":{"summary":"s"},"b":{"value":1}}})"},
    {"ParameterReferenceUsesTheComponentName", "3.1.0",
     R"("paths":{"/a":{"parameters":[{"$ref":"#/components/parameters/Limit"}]}},)"
     R"("components":{"parameters":{"Limit":{"name":"limit","in":"query"}}})",
     "/paths/~1a/parameters", R"([{"$ref":"#/components/parameters/Limit"}])"},
    {"ReferenceKeepsItsDescriptionAndKeyOrder", "3.0.3",
     R"("paths":{"/a":{"parameters":[{"description":"d","$ref":"#/components/parameters/L"}]}},)"
     R"("components":{"parameters":{"L":{"name":"limit","in":"query"}}})",
     "/paths/~1a/parameters/0", R"({"description":"d","$ref":"#/components/parameters/L"})"},
    // Operations.
    {"OperationSecurityEmptyListKept", "3.1.0",
     R"("paths":{"/a":{"get":{"security":[],"responses":{"200":{"description":"ok"}}}}})",
     "/paths/~1a/get", R"({"security":[],"responses":{"200":{"description":"ok"}}})"},
    {"OperationWithoutSecurityInherits", "3.1.0",
     R"("paths":{"/a":{"get":{"responses":{"200":{"description":"ok"}}}}})", "/paths/~1a/get",
     R"({"responses":{"200":{"description":"ok"}}})"},
    {"OperationWithoutResponses", "3.1.0", R"("paths":{"/a":{"get":{"summary":"s"}}})",
     "/paths/~1a/get", R"({"summary":"s"})"},
    {"ResponsesKeepCodeOrderAndExtensions", "3.1.0",
     R"("paths":{"/a":{"get":{"responses":{"404":{"description":"n"},"x-r":1,)"
     R"("200":{"description":"ok"}}}}})",
     "/paths/~1a/get/responses",
     R"({"404":{"description":"n"},"x-r":1,"200":{"description":"ok"}})"},
    {"RequestBodyWithoutContent", "3.1.0",
     R"("paths":{"/a":{"post":{"requestBody":{"description":"d","content":{}}}}})",
     "/paths/~1a/post/requestBody", R"({"description":"d","content":{}})"},
    {"ResponseWithoutContent", "3.1.0",
     R"("paths":{"/a":{"get":{"responses":{"204":{"description":"none"}}}}})",
     "/paths/~1a/get/responses/204", R"({"description":"none"})"},
    {"EncodingExplodeRules", "3.1.0",
     R"("paths":{"/a":{"post":{"requestBody":{"content":{"multipart/form-data":{"encoding":{)"
     R"("f":{"contentType":"image/png","explode":false},)"
     R"("s":{"style":"spaceDelimited","explode":true},"t":{"allowReserved":true}}}}}}}})",
     "/paths/~1a/post/requestBody/content/multipart~1form-data/encoding",
     R"({"f":{"contentType":"image/png","explode":false},)"
     R"("s":{"style":"spaceDelimited","explode":true},"t":{"allowReserved":true}})"},
    {"LinkWithParametersAndRequestBody", "3.1.0",
     R"("paths":{"/a":{"get":{"responses":{"200":{"description":"ok","links":{"l":{)"
     R"("operationId":"o","parameters":{"b":"$request.path.id","a":1},)"
     R"("requestBody":{"x":[1]},"server":{"url":"https://x"}}}}}}}})",
     "/paths/~1a/get/responses/200/links/l",
     R"({"operationId":"o","parameters":{"a":1,"b":"$request.path.id"},)"
     R"("requestBody":{"x":[1]},"server":{"url":"https://x"}})"},
    // The document and its metadata.
    {"EmptyPathsAndNoComponents", "3.1.0", R"("paths":{},"components":{})", "",
     R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{}})"},
    {"ServerVariableWithDefaultOnly", "3.1.0",
     R"("servers":[{"url":"https://{host}/v1","variables":{"host":{"default":"x"}}}],"paths":{})",
     "/servers/0", R"({"url":"https://{host}/v1","variables":{"host":{"default":"x"}}})"},
    {"SecurityRequirementWithoutScopes", "3.1.0",
     R"("security":[{"k":[]}],"paths":{},"components":{"securitySchemes":{)"
     R"("k":{"type":"apiKey","name":"key","in":"header"}}})",
     "/security", R"([{"k":[]}])"},
    {"DocumentSecurityEmptyListDropped", "3.1.0", R"("security":[],"paths":{})", "",
     R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{}})"},
    {"WebhooksInByteOrderPathsInSourceOrder", "3.1.0",
     R"("paths":{"/b":{},"/a":{}},"webhooks":{"b":{},"a":{}})", "",
     R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{"/b":{},"/a":{}},)"
     R"("webhooks":{"a":{},"b":{}}})"},
    {"PathItemReference", "3.1.0",
     R"("paths":{"/a":{"$ref":"#/components/pathItems/P"}},)"
     R"("components":{"pathItems":{"P":{"summary":"s"}}})",
     "/paths", R"({"/a":{"$ref":"#/components/pathItems/P"}})"},
    {"CallbackPathItemReference", "3.1.0",
     R"("paths":{"/a":{"post":{"callbacks":{"c":{"{$request.body#/url}":)"
     R"({"$ref":"#/components/pathItems/P"}}},"responses":{"200":{"description":"ok"}}}}},)"
     R"("components":{"pathItems":{"P":{"summary":"s"}}})",
     "/paths/~1a/post/callbacks/c",
     R"({"{$request.body#/url}":{"$ref":"#/components/pathItems/P"}})"},
    {"DiscriminatorMappingInByteOrder", "3.1.0",
     R"("paths":{},"components":{"schemas":{"S":{"discriminator":{"propertyName":"k",)"
     R"("mapping":{"b":"#/components/schemas/S","a":"S"}}}}})",
     "/components/schemas/S/discriminator",
     R"({"propertyName":"k","mapping":{"a":"S","b":"#/components/schemas/S"}})"},
    {"DocumentExtensionKept", "3.0.3", R"("paths":{},"x-top":true)", "",
     R"({"openapi":"3.0.3","info":{"title":"t","version":"1"},"paths":{},"x-top":true})"},
    // Security schemes.
    {"MutualTlsScheme", "3.1.0",
     R"("paths":{},"components":{"securitySchemes":{"m":{"type":"mutualTLS",)"
     R"("description":"d","x-m":1}}})",
     "/components/securitySchemes/m", R"({"type":"mutualTLS","description":"d","x-m":1})"},
    {"HttpSchemeInRegisteredSpelling", "3.1.0",
     R"("paths":{},"components":{"securitySchemes":{"h":{"type":"http","scheme":"bearer",)"
     R"("bearerFormat":"JWT"}}})",
     "/components/securitySchemes/h", R"({"type":"http","scheme":"Bearer","bearerFormat":"JWT"})"},
    {"OAuth2WithoutFlows", "3.1.0",
     R"("paths":{},"components":{"securitySchemes":{"o":{"type":"oauth2","flows":{}}}})",
     "/components/securitySchemes/o", R"({"type":"oauth2","flows":{}})"},
    {"OAuthFlowsWithExtensions", "3.1.0",
     R"("paths":{},"components":{"securitySchemes":{"o":{"type":"oauth2","flows":{)"
     R"("x-f":1,"authorizationCode":{"authorizationUrl":"https://a","tokenUrl":"https://t",)"
     R"("scopes":{"w":"write","r":"read"},"x-c":2},"password":{"tokenUrl":"https://t",)"
     R"("scopes":{}}}}}})",
     "/components/securitySchemes/o/flows",
     R"({"x-f":1,"authorizationCode":{"authorizationUrl":"https://a","tokenUrl":"https://t",)"
     R"("scopes":{"w":"write","r":"read"},"x-c":2},"password":{"tokenUrl":"https://t",)"
     R"("scopes":{}}})"},
};

#undef PARAMETERS

class WriterObjectTest : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(WriterObjectTest, WritesTheObjectAsExpected) {
  ObjectCase const& row = GetParam();
  // For version 3.1.0 and members "paths":{}, this gives
  // {"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{}}.
  std::string const document = std::string(R"({"openapi":")") + row.version +
                               R"(","info":{"title":"t","version":"1"},)" + row.members + "}";
  // Reading records each object's key order, which the writer reuses, so a described parameter
  // reference keeps "description" ahead of "$ref".
  auto const result = read(document);
  // Writes the read result back to text.
  std::string const written = rewrite(result.get());
  // Where the rows expect byte order, the writer sorts: parameter "examples", link "parameters",
  // discriminator "mapping" and "webhooks". "paths", response codes with their extensions, OAuth
  // "flows" and "scopes" all keep the source order.
  EXPECT_EQ(compactAt(written, row.pointer), row.expected);
  // Reads the output back; the result is discarded, so this line adds a check only through a
  // failure of the reading itself.
  read(written);
}

// Each instance is named after its row's `name`, which GoogleTest requires to be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Objects, WriterObjectTest, ::testing::ValuesIn(kObjectCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi
