// A value of the wrong kind anywhere in a document is one issue that names the member and the kind
// expected, at the value (at the collection holding it, for a YAML scalar, which has no position
// of its own); the rest of the document is still read.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/responses.h"
#include "corvane/test_support/test_support.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One wrong-kind case. Its name becomes the test instance's name, and report is compared without
// its trailing newline.
struct KindCase {
  char const* name;
  // YAML after the line "openapi: 3.1.0", so that its first line is line 2.
  std::string body;
  // The whole report: one line.
  std::string report;
};

// Reads YAML and returns the issue report as text. Each report line ends in a newline, which the
// tests append to their expected line.
std::string yamlReport(std::string const& text) {
  return issueReport(*readFromString(text, FileFormat::YAML));
}

std::string const kPost = "paths:\n  /a:\n    post:\n";
std::string const kGet = "paths:\n  /a:\n    get:\n";
std::string const kResponse =
    kGet + "      responses:\n        default:\n          description: d\n";

KindCase const kKindCases[] = {
    // Entries of maps and items of lists that must be objects.
    {"ResponseScalar", kGet + "      responses:\n        default: descriptio\n",
     "An object value is expected for 'default'. at (6, 9)"},
    {"ResponseArray", "paths: {/a: {get: {responses: {'200': [ok]}}}}\n",
     "An object value is expected for '200'. at (2, 39)"},
    {"ResponseFromTheComponents", "components:\n  responses:\n    Error: x\n",
     "An object value is expected for 'Error'. at (4, 5)"},
    {"MediaTypeOfAResponse", kResponse + "          content: {application/json: x}\n",
     "An object value is expected for 'application/json'. at (8, 20)"},
    {"MediaTypeOfARequestBody",
     kPost + "      requestBody:\n        content:\n          application/json: [x]\n",
     "An object value is expected for 'application/json'. at (7, 29)"},
    {"MediaTypeOfAParameter",
     kGet + "      parameters:\n        - {name: q, in: query, content: {application/json: 1}}\n",
     "An object value is expected for 'application/json'. at (6, 41)"},
    {"Encoding", kResponse + "          content: {text/plain: {encoding: {a: 1}}}\n",
     "An object value is expected for 'a'. at (8, 44)"},
    {"ExampleOfAMediaType", kResponse + "          content: {text/plain: {examples: {a: 1}}}\n",
     "An object value is expected for 'a'. at (8, 44)"},
    {"Header", kResponse + "          headers: {X-Rate: 1}\n",
     "An object value is expected for 'X-Rate'. at (8, 20)"},
    {"Link", kResponse + "          links: {next: x}\n",
     "An object value is expected for 'next'. at (8, 18)"},
    {"Parameter", kGet + "      parameters:\n        - x\n",
     "An object value is expected for each item of 'parameters'. at (6, 9)"},
    {"ParameterOfAPathItem", "paths:\n  /a:\n    parameters: [x]\n",
     "An object value is expected for each item of 'parameters'. at (4, 17)"},
    {"Callback", kGet + "      callbacks: {onEvent: x}\n",
     "An object value is expected for 'onEvent'. at (5, 18)"},
    {"SecurityRequirement", "security: [x]\n",
     "An object value is expected for each item of 'security'. at (2, 11)"},
    {"SecurityRequirementOfAnOperation", kGet + "      security:\n        - [x]\n",
     "An object value is expected for each item of 'security'. at (6, 11)"},
    {"Server", "servers: [x]\n",
     "An object value is expected for each item of 'servers'. at (2, 10)"},
    {"ServerOfAnOperation", kGet + "      servers: [{url: /}, 1]\n",
     "An object value is expected for each item of 'servers'. at (5, 16)"},
    {"ServerVariable", "servers:\n  - url: 'https://{h}'\n    variables: {h: x}\n",
     "An object value is expected for 'h'. at (4, 16)"},
    {"Tag", "tags: [pets]\n", "An object value is expected for each item of 'tags'. at (2, 7)"},
    // Members and items that must be texts or lists of texts.
    {"SecurityScopes", "security:\n  - api_key: read\n",
     "An array value is expected for 'api_key'. at (3, 5)"},
    {"SecurityScopesAsAnObject", "security:\n  - api_key: {read: true}\n",
     "An array value is expected for 'api_key'. at (3, 14)"},
    {"SecurityScope",
     "components:\n  securitySchemes:\n    api_key: {type: apiKey, name: k, in: header}\n"
     "security:\n  - api_key: [1]\n",
     "A string value is expected for each item of 'api_key'. at (6, 14)"},
    {"ServerVariableValue",
     "servers:\n  - url: 'https://{h}'\n    variables: {h: {default: a, enum: [{}]}}\n",
     "A string value is expected for each item of 'enum'. at (4, 40)"},
    {"DiscriminatorMapping",
     "components:\n  schemas:\n    Pet:\n      discriminator: {propertyName: k, mapping: {a: 1}}\n",
     "A string value is expected for 'a'. at (5, 49)"},
    {"OAuthScope",
     "components:\n  securitySchemes:\n    o:\n      type: oauth2\n      flows:\n        "
     "implicit:\n"
     "          authorizationUrl: https://a\n          scopes: {read: [x]}\n",
     "A string value is expected for 'read'. at (9, 26)"},
    // Places whose readers check the kind themselves, with their own words.
    {"Schema", "components:\n  schemas:\n    Pet: x\n",
     "Schema must be an object or boolean for 'Pet' at (4, 5)"},
    {"PropertySchema", "components:\n  schemas:\n    Pet:\n      properties:\n        id: 1\n",
     "Schema must be an object or boolean for 'id' at (6, 9)"},
    {"SchemaOfAList", "components:\n  schemas:\n    Pet: {allOf: [{}, x]}\n",
     "Schema must be an object or boolean for each item of 'allOf' at (4, 18)"},
    {"PathItem", "paths:\n  /a: x\n", "Expected an object for '/a' at (3, 3)"},
    {"Webhook", "webhooks: {hook: [x]}\n", "Expected an object for 'hook' at (2, 18)"},
    // Members read through the value layer's typed accessors: at the object holding them.
    {"Paths", "paths: x\n", "An object value is expected for 'paths'. at (1, 1)"},
    {"Info", "info: [x]\n", "An object value is expected for 'info'. at (1, 1)"},
    {"Operation", "paths:\n  /a:\n    get: x\n",
     "An object value is expected for 'get'. at (4, 5)"},
    {"Responses", kGet + "      responses: x\n",
     "An object value is expected for 'responses'. at (5, 7)"},
    {"ComponentSection", "components:\n  schemas: [x]\n",
     "An object value is expected for 'schemas'. at (3, 3)"},
    {"Properties", "components:\n  schemas:\n    Pet: {properties: x}\n",
     "An object value is expected for 'properties'. at (4, 10)"},
};

// Parameterised over kKindCases, with each case reading its own document.
class WrongKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(WrongKindTest, IsOneIssueNamingTheMemberAndTheKindAtItsPlace) {
  // The whole report must equal the single line, so any further issue from the same document fails
  // the case.
  EXPECT_EQ(yamlReport("openapi: 3.1.0\n" + GetParam().body), GetParam().report + "\n");
}

// Each instance is named after KindCase::name, so those names must be unique and valid gtest
// names.
INSTANTIATE_TEST_SUITE_P(Places, WrongKindTest, ::testing::ValuesIn(kKindCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Every section of the components but the schemas and the path items holds objects.
TEST(WrongKind, EveryComponentSectionNamesTheEntry) {
  for (char const* section : {"examples", "parameters", "headers", "links", "responses",
                              "requestBodies", "securitySchemes", "callbacks"}) {
    SCOPED_TRACE(section);
    EXPECT_EQ(
        yamlReport("openapi: 3.1.0\ncomponents:\n  " + std::string(section) + ":\n    E: 1\n"),
        "An object value is expected for 'E'. at (4, 5)\n");
  }
}

// JSON gives every value a position: the issue is at the value itself.
TEST(WrongKind, AJsonValueIsPlacedAtItself) {
  // Column 72 is the opening quote of the string under default.
  auto const result = reader_test::readJson(
      R"({"openapi": "3.1.0", "paths": {"/a": {"get": {"responses": {"default": "descriptio"}}}}})");
  EXPECT_EQ(issueReport(*result), "An object value is expected for 'default'. at (1, 72)\n");
}

TEST(WrongKind, TheRestOfTheDocumentIsStillRead) {
  // The scalar 1 has no position, so it is placed at the list's bracket, column 7. The nested list
  // has a position of its own, column 25. The good tag and the 200 response are still stored.
  auto const result = readFromString(
      "openapi: 3.1.0\ntags: [1, {name: pets}, [x]]\npaths:\n  /a:\n    get:\n"
      "      responses: {default: x, '200': {description: ok}}\n",
      FileFormat::YAML);
  EXPECT_EQ(issueReport(*result),
            "An object value is expected for each item of 'tags'. at (2, 7)\n"
            "An object value is expected for each item of 'tags'. at (2, 25)\n"
            "An object value is expected for 'default'. at (6, 18)\n");
  ASSERT_EQ(result->openapi->tags().size(), 1u);
  Operation const* const get = result->openapi->paths()->item("/a")->operation(HttpMethod::GET);
  EXPECT_NE(get->responses()->response("200"), nullptr);
}

// A YAML file cut short ends in a key without its value (the empty text) or in a word where an
// object belongs: wherever the cut falls, the report names what it misses, never the value
// layer's own complaint.
TEST(WrongKind, AYamlFileCutAnywhereNeverFailsInTheValueLayer) {
  // clean.yaml is always read. Each example file joins only if it exists in the test data.
  std::vector<std::filesystem::path> documents = {reader_test::fixture("clean.yaml")};
  std::filesystem::path const examples = test_support::testDataDir() / "openapi" / "examples";
  for (char const* name : {"v3.0/petstore-expanded.yaml", "v3.0/callback-example.yaml",
                           "v3.0/link-example.yaml", "v3.1/webhook-example.yaml"}) {
    if (std::filesystem::exists(examples / name)) documents.push_back(examples / name);
  }
  for (auto const& path : documents) {
    SCOPED_TRACE(path.string());
    std::ifstream input(path, std::ios::binary);
    std::string const text((std::istreambuf_iterator<char>(input)), {});
    // Every prefix is read, from the empty text up to the whole file, since cut runs up to and
    // including the size.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      std::string report;
      // A thrown exception is caught and its text is checked too. Neither a report nor an
      // exception may carry the value layer's Unexpected index message.
      try {
        report = yamlReport(text.substr(0, cut));
      } catch (std::exception const& error) {
        report = error.what();
      }
      // The assertion stops at the first failing cut of a document and names the byte.
      ASSERT_THAT(report, Not(HasSubstr("Unexpected index"))) << "cut at byte " << cut;
    }
  }
}

TEST(WrongKind, AFileCutInAWordIsPlacedAtThatWord) {
  EXPECT_EQ(yamlReport("openapi: 3.0.3\ninfo:\n  title: t\n  version: 1.0.0\npaths:\n  /a:\n"
                       "    get:\n      responses:\n        '200':\n          descriptio"),
            "An object value is expected for '200'. at (9, 9)\n");
}

}  // namespace
}  // namespace corvane::openapi
