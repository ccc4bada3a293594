// Long chains of references, each place only a reference to the next: every link finds the place
// the chain ends at, and a chain ending in a cycle or at nothing is reported link by link as a
// short one is. Chains of 20,000 links took the reader minutes while it walked the rest of the
// chain again at every link.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kLinks = 20000;

// The members "C0" to "C<links>" of a section: each the reference `link(i)` to the next, the last
// one `last`.
std::string chainMembers(char const* section, int links, std::string const& last) {
  std::string members;
  for (int index = 0; index < links; ++index) {
    members +=
        fmt::format(R"("C{}": {{"$ref": "#/components/{}/C{}"}}, )", index, section, index + 1);
  }
  return members + fmt::format(R"("C{}": {})", links, last);
}

std::string documentWith(char const* version, std::string const& components) {
  return fmt::format(
      R"({{"openapi": "{}", "info": {{"title": "T", "version": "1"}}, "paths": {{}},)"
      R"( "components": {{{}}}}})",
      version, components);
}

struct ChainCase {
  char const* name;
  char const* version;
  char const* section;
  char const* last;
};

constexpr ChainCase kChainCases[] = {
    {"Parameters", "3.0.3", "parameters", R"({"name": "q", "in": "query"})"},
    {"Responses", "3.0.3", "responses", R"({"description": "ok"})"},
    {"RequestBodies", "3.0.3", "requestBodies", R"({"content": {}})"},
    {"Examples", "3.0.3", "examples", R"({"value": 1})"},
    {"Headers", "3.0.3", "headers", R"({"description": "h"})"},
    {"Links", "3.0.3", "links", R"({"operationId": "op"})"},
    {"Callbacks", "3.0.3", "callbacks", "{}"},
    {"PathItems", "3.1.0", "pathItems", "{}"},
};

class ReferenceChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ReferenceChainTest, EveryLinkFindsTheLastComponent) {
  ChainCase const& chain = GetParam();
  auto const result = readJson(
      documentWith(chain.version, fmt::format(R"("{}": {{{}}})", chain.section,
                                              chainMembers(chain.section, kLinks, chain.last))));
  EXPECT_THAT(result->issues, IsEmpty());
  Node const* last = result->findNode(fmt::format("/components/{}/C{}", chain.section, kLinks));
  ASSERT_NE(last, nullptr);
  auto const& aliases = result->openapi->components()->aliases().at(chain.section);
  ASSERT_THAT(aliases, SizeIs(kLinks));
  for (auto const& [name, alias] : aliases) {
    ASSERT_EQ(alias->node(), last) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, ReferenceChainTest, ::testing::ValuesIn(kChainCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Schemas of a section are found by name; a chain through places inside a schema is followed as
// the other sections' chains are.
TEST(ReadReferenceChains, EveryPropertyOfAChainFindsTheLastOne) {
  std::string properties;
  for (int index = 0; index < kLinks; ++index) {
    properties += fmt::format(R"("p{}": {{"$ref": "#/components/schemas/A/properties/p{}"}}, )",
                              index, index + 1);
  }
  auto const result = readJson(documentWith(
      "3.0.3",
      fmt::format(R"("schemas": {{"A": {{"properties": {{{}"p{}": {{"type": "string"}}}}}}}})",
                  properties, kLinks)));
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* schema = result->openapi->components()->schema("A");
  Schema const* last = schema->property(fmt::format("p{}", kLinks));
  ASSERT_NE(last, nullptr);
  for (int index = 0; index < kLinks; ++index) {
    ASSERT_EQ(schema->property(fmt::format("p{}", index)), last) << index;
  }
}

// A chain that ends in a cycle, or at a place that holds nothing: each link is an issue at its
// own "$ref", in the order the links were read, whatever the length of the chain.
TEST(ReadReferenceChains, ALongChainIntoACycleOrToNothingIsAnIssueAtEveryLink) {
  std::string const cycle =
      chainMembers("parameters", kLinks, R"({"$ref": "#/components/parameters/C0"})");
  auto const cyclic = readJson(documentWith("3.0.3", R"("parameters": {)" + cycle + "}"));
  ASSERT_THAT(cyclic->issues, SizeIs(kLinks + 1));
  for (Issue const& issue : cyclic->issues) {
    ASSERT_THAT(issue.message, ::testing::StartsWith("Circular reference: ")) << issue.message;
  }
  std::string const nothing =
      chainMembers("parameters", kLinks, R"({"$ref": "#/components/parameters/None"})");
  auto const unresolved = readJson(documentWith("3.0.3", R"("parameters": {)" + nothing + "}"));
  ASSERT_THAT(unresolved->issues, SizeIs(kLinks + 1));
  for (Issue const& issue : unresolved->issues) {
    ASSERT_THAT(issue.message, ::testing::StartsWith("Unresolved reference: ")) << issue.message;
  }
}

// A short chain into a cycle beside one to nothing, with the places and the order pinned; the
// references of the paths are read after the components.
TEST(ReadReferenceChains, CyclesAndMissingEndsKeepTheirMessagesPlacesAndOrder) {
  auto const result = readJson(R"({"openapi": "3.0.3", "info": {"title": "T", "version": "1"},
  "paths": {"/a": {"get": {"parameters": [{"$ref": "#/components/parameters/C0"},
                                          {"$ref": "#/components/parameters/D0"}],
    "responses": {"200": {"description": "ok"}}}}},
  "components": {"parameters": {
    "C0": {"$ref": "#/components/parameters/C1"},
    "C1": {"$ref": "#/components/parameters/C2"},
    "C2": {"$ref": "#/components/parameters/C1"},
    "D0": {"$ref": "#/components/parameters/D1"},
    "D1": {"$ref": "#/components/parameters/Missing"}}}})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Circular reference: #/components/parameters/C1 at (6, 11)",
                          "Circular reference: #/components/parameters/C2 at (7, 11)",
                          "Circular reference: #/components/parameters/C1 at (8, 11)",
                          "Unresolved reference: #/components/parameters/D1 at (9, 11)",
                          "Unresolved reference: #/components/parameters/Missing at (10, 11)",
                          "Circular reference: #/components/parameters/C0 at (2, 43)",
                          "Unresolved reference: #/components/parameters/D0 at (3, 43)"));
}

}  // namespace
}  // namespace corvane::openapi
