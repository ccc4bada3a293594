// Schemas that each refer to the next, in chains far longer than any recursion could follow: the
// type in words is cut where the shown schemas are, and the usages reach the operation at the top.

#include <cstddef>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/standalone_schema_writer.h"
#include "part_test_support.h"
#include "schema_type_texts.h"
#include "schema_usages.h"

namespace corvane::openapi_generator::doc_html {
namespace {

// "array of " and "arrays of " for the levels above the last one shown.
std::string arraysDown(std::size_t levels) {
  std::string text = "array of ";
  for (std::size_t level = 1; level < levels; ++level) text += "arrays of ";
  return text;
}

class SchemaChains : public test::SitePartTest {
 protected:
  // S0 … S(links - 1), each holding a reference to the next in `link` (where "{}" stands for it),
  // and S(links) as `last`; GET /a answers with S0.
  void loadChain(std::size_t links, std::string const& link = R"({{"type": "array", "items": {}}})",
                 std::string const& last = R"({"type": "string"})") {
    std::string schemas;
    for (std::size_t index = 0; index < links; ++index) {
      std::string const next = fmt::format(R"({{"$ref": "#/components/schemas/S{}"}})", index + 1);
      schemas += fmt::format(R"("S{}": {},)", index, fmt::format(fmt::runtime(link), next));
    }
    schemas += fmt::format(R"("S{}": {})", links, last);
    load(fmt::format(R"({{"openapi": "3.0.3", "info": {{"title": "t", "version": "1"}},
"paths": {{"/a": {{"get": {{"responses": {{"200": {{"description": "ok",
  "content": {{"application/json": {{"schema": {{"$ref": "#/components/schemas/S0"}}}}}}}}}}}}}}}},
"components": {{"schemas": {{{}}}}}}})",
                     schemas),
         FileFormat::JSON);
  }

  std::string typeOf(std::size_t index) {
    return context.typeTexts().of(schema(fmt::format("S{}", index)));
  }

  std::vector<std::string> usagesOf(std::size_t index) {
    std::vector<std::string> texts;
    for (auto const& info : context.schemaUsages().of(schema(fmt::format("S{}", index)))) {
      texts.push_back(openapi::operationMethodToString(info.method) + " " + info.path);
    }
    return texts;
  }
};

TEST_F(SchemaChains, TypeIsCutBelowTheDeepestLevelShown) {
  loadChain(300);
  // S174 to S300 are 127 levels, the deepest shown; from S173 the string is one level too deep.
  EXPECT_EQ(typeOf(174), arraysDown(126) + "strings");
  EXPECT_EQ(typeOf(173), arraysDown(127) + openapi::kCutMarker);
  EXPECT_EQ(typeOf(0), typeOf(173));
  EXPECT_EQ(typeOf(299), "array of strings");
}

TEST_F(SchemaChains, WordsAfterTheItemsCloseInReverse) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
components:
  schemas:
    Outer: {type: [array, "null"], items: {$ref: "#/components/schemas/Inner"}}
    Inner: {type: [boolean, array, object], items: {type: [string, "null"]}}
)");
  EXPECT_EQ(context.typeTexts().of(schema("Outer")),
            "array of booleans, arrays of strings or nulls or objects or null");
}

TEST_F(SchemaChains, ArraysOfThemselvesAreCutToo) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
components:
  schemas:
    Loop: {type: array, items: {$ref: "#/components/schemas/Pool"}}
    Pool: {type: array, items: {$ref: "#/components/schemas/Loop"}}
)");
  EXPECT_EQ(context.typeTexts().of(schema("Loop")), arraysDown(127) + openapi::kCutMarker);
}

// Whether a schema accepts every value or none is known however far below it the answer lies.
TEST_F(SchemaChains, NoValueIsFoundAtTheEndOfTheLongestChains) {
  constexpr std::size_t kLinks = 20000;
  loadChain(kLinks, R"({{"allOf": [{}]}})", R"({"not": {}})");
  EXPECT_EQ(typeOf(kLinks), "<empty>");
  EXPECT_EQ(typeOf(0), "<empty>");
  loadChain(kLinks, R"({{"type": "object", "allOf": [{}]}})", R"({"not": {}})");
  EXPECT_EQ(typeOf(0), "<empty>");
  loadChain(kLinks, R"({{"allOf": [{}]}})");
  EXPECT_EQ(typeOf(0), "<any>");
}

// Far deeper than the stack allows a recursion to go.
TEST_F(SchemaChains, LongestChainsAreWalkedToTheEnd) {
  constexpr std::size_t kLinks = 100000;
  loadChain(kLinks);
  EXPECT_EQ(typeOf(kLinks), "string");
  EXPECT_EQ(typeOf(0), arraysDown(127) + openapi::kCutMarker);
  EXPECT_EQ(usagesOf(kLinks), std::vector<std::string>{"get /a"});
  EXPECT_EQ(usagesOf(0), std::vector<std::string>{"get /a"});
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
