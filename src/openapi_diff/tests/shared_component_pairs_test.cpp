// A pair of components of any kind that differs is compared once in each enclosing scope, and what
// it recorded is replayed wherever it is reached again, on a cycle or not. The pinned report sizes
// at a few links are those of the walk that compared the pair again at every place (but for path
// items, which that walk did not reach through a callback's reference); past that, they follow the
// same recurrence, at sizes that walk could not reach.

#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/reader.h"
#include "corvane/openapi_diff/differ.h"
#include "diffs_helper.h"
#include "reports/changelog.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;

constexpr char const* kExpression = "'{$request.body#/url}'";
constexpr char const* kOk = "{'200': {description: ok}}";

std::string ref(char const* section, std::string const& name) {
  return std::string("{$ref: '#/components/") + section + "/" + name + "'}";
}

std::string link(int i) { return "S" + std::to_string(i); }

// ---- Chains whose every link refers to the next twice ----

// A document whose operation is `operation` (in which each % stands for the reference to the first
// link of a chain in `section`) with the chain's `components`; without them, one whose operation
// only answers.
std::string chainDocument(std::string operation, char const* section,
                          std::string const& components) {
  std::string const head =
      "openapi: 3.0.3\ninfo: {title: Chain, version: '1'}\npaths:\n  /a:\n    post:\n";
  if (components.empty()) return head + "      responses: " + kOk + "\n";
  for (auto at = operation.find('%'); at != std::string::npos; at = operation.find('%'))
    operation.replace(at, 1, ref(section, "S0"));
  return head + "      " + operation + "\ncomponents:\n" + components;
}

std::string documentWithoutChain() { return chainDocument("", "", ""); }

// Callbacks whose operation calls the next callback twice; the last one's description changes.
std::string callbacks(int links, bool changed) {
  std::string text = "  callbacks:\n";
  for (int i = 0; i < links; ++i) {
    std::string const next = ref("callbacks", link(i + 1));
    text += "    " + link(i) + ": {" + kExpression + ": {post: {callbacks: {x: " + next +
            ", y: " + next + "}, responses: " + kOk + "}}}\n";
  }
  return text + "    " + link(links) + ": {" + kExpression +
         ": {post: {description: " + (changed ? "changed" : "last") + ", responses: " + kOk +
         "}}}\n";
}

// Headers whose content's encoding refers to the next header twice; the last one's type changes.
std::string headers(int links, bool changed) {
  std::string text = "  headers:\n";
  for (int i = 0; i < links; ++i) {
    std::string const next = ref("headers", link(i + 1));
    text += "    " + link(i) +
            ": {content: {application/json: {schema: {type: object}, encoding: {a: {headers: "
            "{x: " +
            next + ", y: " + next + "}}}}}}\n";
  }
  return text + "    " + link(links) + ": {schema: {type: " + (changed ? "integer" : "string") +
         "}}\n";
}

// Path items whose operation has two callbacks, each referring to the next path item; the last
// one's operation description changes.
std::string pathItems(int links, bool changed) {
  std::string text = "  pathItems:\n";
  for (int i = 0; i < links; ++i) {
    std::string const next =
        std::string("{") + kExpression + ": " + ref("pathItems", link(i + 1)) + "}";
    text += "    " + link(i) + ": {post: {callbacks: {x: " + next + ", y: " + next +
            "}, responses: " + kOk + "}}\n";
  }
  return text + "    " + link(links) + ": {post: {description: " + (changed ? "changed" : "last") +
         ", responses: " + kOk + "}}\n";
}

// Callbacks that call the next callback twice and answer with the next response twice; the last
// response's description changes.
std::string responses(int links, bool changed) {
  std::string callbackText = "  callbacks:\n";
  std::string responseText = "  responses:\n";
  for (int i = 0; i <= links; ++i) {
    std::string const response = ref("responses", link(i + 1 <= links ? i + 1 : links));
    std::string const calls = i < links ? "callbacks: {x: " + ref("callbacks", link(i + 1)) +
                                              ", y: " + ref("callbacks", link(i + 1)) + "}, "
                                        : "";
    callbackText += "    " + link(i) + ": {" + kExpression + ": {post: {" + calls +
                    "responses: {'200': " + response + ", '201': " + response + "}}}}\n";
    std::string const description =
        i < links ? "r" + std::to_string(i) : (changed ? "changed" : "last");
    responseText += "    " + link(i) + ": {description: " + description + "}\n";
  }
  return callbackText + responseText;
}

// Schemas that each hold the next twice in anyOf; the last holds a leaf, whose type changes, and
// leads back to the first.
std::string anyOfCycle(int links, bool changed) {
  std::string text = "  schemas:\n";
  for (int i = 0; i < links; ++i) {
    std::string const next = ref("schemas", link(i + 1));
    text += "    " + link(i) + ": {anyOf: [" + next + ", " + next + "]}\n";
  }
  return text + "    " + link(links) + ": {anyOf: [" + ref("schemas", "leaf") + ", " +
         ref("schemas", "S0") + "]}\n    leaf: {type: " + (changed ? "integer" : "string") + "}\n";
}

// The size of a report at 1 link, and how it grows with each link: size(n + 1) = 2 size(n) +
// perLink n + constant, counted modulo 2^32 as reports count.
struct Growth {
  std::uint32_t first;
  std::uint32_t perLink;
  std::uint32_t constant;

  std::uint32_t at(int links) const {
    std::uint32_t size = first;
    for (int n = 1; n < links; ++n)
      size = 2 * size + perLink * static_cast<std::uint32_t>(n) + constant;
    return size;
  }
};

struct ChainShape {
  char const* name;
  char const* operation;
  char const* section;
  std::function<std::string(int, bool)> components;
  Growth changed;  // the last link changed
  Growth added;    // the chain added to a document without it
};

ChainShape const kChainShapes[] = {
    {"Callbacks",
     "callbacks: {c: %}\n      responses: {'200': {description: ok}}",
     "callbacks",
     callbacks,
     {28, 3, 8},
     {42, 5, 14}},
    {"Headers",
     "responses: {'200': {description: ok, headers: {X-H: %}}}",
     "headers",
     headers,
     {29, 3, 7},
     {32, 7, 14}},
    {"PathItems",
     "callbacks: {c: {'{$request.body#/url}': %}}\n      responses: {'200': {description: ok}}",
     "pathItems",
     pathItems,
     {26, 4, 8},
     {40, 6, 14}},
    {"Responses",
     "callbacks: {c: %}\n      responses: {'200': {description: ok}}",
     "callbacks",
     responses,
     {53, 3, 13},
     {55, 5, 19}},
    {"AnyOfCycle",
     "requestBody: {content: {application/json: {schema: %}}}\n      responses: {'200': "
     "{description: ok, content: {application/json: {schema: %}}}}",
     "schemas",
     anyOfCycle,
     {40, 1, static_cast<std::uint32_t>(-2)},
     {32, 1, static_cast<std::uint32_t>(-2)}},
};

class ChainShapeTest : public test::DiffTest, public ::testing::WithParamInterface<ChainShape> {
 protected:
  std::string document(int links, bool changed) const {
    ChainShape const& shape = GetParam();
    return chainDocument(shape.operation, shape.section, shape.components(links, changed));
  }

  void runDiff(std::string const& source, std::string const& dest, Report& report) {
    Configuration config;
    config.fromJV(test::yaml("extends: [recommended]")->root());
    test::runDiff(*read(source), *read(dest), config, report);
  }

  std::uint32_t reportSize(std::string const& source, std::string const& dest) {
    StatusReport status;
    runDiff(source, dest, status);
    return status.count();
  }

  // What a changelog files: how many entries, and each modified operation with its details.
  std::string changelogOf(std::string const& source, std::string const& dest) {
    ChangelogReport changelog;
    runDiff(source, dest, changelog);
    std::ostringstream text;
    text << changelog.count();
    for (auto const& operation : changelog.modifiedOperations) {
      text << "; " << operation.method << ' ' << operation.url << " metadata "
           << operation.metadataChanged() << " responses " << operation.modifiedResponses.size()
           << " parameters " << operation.addedParameters.size();
    }
    return text.str();
  }
};

TEST_P(ChainShapeTest, ReportsEveryPlaceAtAnyLength) {
  ChainShape const& shape = GetParam();
  for (int links : {1, 2, 3, 4, 30}) {
    SCOPED_TRACE(links);
    EXPECT_EQ(reportSize(document(links, false), document(links, true)), shape.changed.at(links));
    EXPECT_EQ(reportSize(documentWithoutChain(), document(links, false)), shape.added.at(links));
    EXPECT_EQ(reportSize(document(links, false), documentWithoutChain()), shape.added.at(links));
    EXPECT_EQ(reportSize(document(links, false), document(links, false)), 0U);
  }
}

// The changes a chain holds reach the path's operation along 2^links paths; the changelog files
// them the same at any length.
TEST_P(ChainShapeTest, ChangelogFilesTheSameAtAnyLength) {
  std::string const atOneLink = changelogOf(document(1, false), document(1, true));
  for (int links : {2, 30}) {
    SCOPED_TRACE(links);
    EXPECT_EQ(changelogOf(document(links, false), document(links, true)), atOneLink);
    EXPECT_EQ(changelogOf(document(links, true), document(links, false)),
              changelogOf(document(1, true), document(1, false)));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChainShapeTest, ::testing::ValuesIn(kChainShapes),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// ---- Cycles of components other than schemas ----

class ComponentCycleTest : public test::DiffTest {};

// A header whose encoding refers back to itself is entered once on each descent: the change is
// reported under the response and under the component, and the way back records nothing.
TEST_F(ComponentCycleTest, HeaderLeadingBackToItselfEnds) {
  auto const document = [](char const* type) {
    return std::string(
               "paths:\n  /a:\n    get:\n      responses:\n        '200':\n"
               "          description: ok\n          headers: {X-H: ") +
           ref("headers", "H") +
           "}\ncomponents:\n  headers:\n    H:\n      content:\n        application/json:\n"
           "          schema: {type: " +
           type + "}\n          encoding: {a: {headers: {x: " + ref("headers", "H") + "}}}\n";
  };
  Lines const underHeader = {"key_modified content application/json", "property_modified schema",
                             "element_added type #0", "element_removed type #0"};
  Lines expected = {"key_modified paths /a", "key_modified operations get",
                    "key_modified responses 200", "key_modified headers X-H"};
  expected.insert(expected.end(), underHeader.begin(), underHeader.end());
  expected.push_back("key_modified headers H");
  expected.insert(expected.end(), underHeader.begin(), underHeader.end());
  EXPECT_EQ(kinds(document("object"), document("string")), expected);
}

// A callback's path item may refer to one under the components: what changes there is reported
// under the operation's callback as well as under the components.
TEST_F(ComponentCycleTest, CallbackPathItemReferencesAreFollowed) {
  auto const document = [](char const* description) {
    return std::string("openapi: 3.1.0\npaths:\n  /a:\n    post:\n      responses: ") + kOk +
           "\n      callbacks: {c: {" + kExpression + ": " + ref("pathItems", "P") +
           "}}\ncomponents:\n  pathItems:\n    P: {post: {description: " + description +
           ", responses: " + kOk + "}}\n";
  };
  Lines const underPathItem = {"key_modified operations post", "property_modified description"};
  Lines expected = {"key_modified paths /a", "key_modified operations post",
                    "key_modified callbacks c", "key_modified callback {$request.body#/url}"};
  expected.insert(expected.end(), underPathItem.begin(), underPathItem.end());
  expected.push_back("key_modified pathItems P");
  expected.insert(expected.end(), underPathItem.begin(), underPathItem.end());
  EXPECT_EQ(kinds(document("old"), document("new")), expected);
}

// Inside the comparison of the pair a family of cycles is entered from, a pair reached again under
// the same pair is replayed as it was first compared there, even when other pairs of the family
// are above it now. D, first compared under A, B and C, is reached again under A and C from A's
// second anyOf entry: comparing it again there would go on to B, above it the first time, and list
// B's description under that D too. This bounds the work where the ways round a family multiply.
TEST_F(ComponentCycleTest, PairInsideAFamilyIsReplayedUnderTheSameParent) {
  auto const document = [](char const* version) {
    auto const anyOf = [](std::string const& first, std::string const& second = "") {
      return "anyOf: [" + ref("schemas", first) +
             (second.empty() ? "" : ", " + ref("schemas", second)) + "]";
    };
    return "openapi: 3.0.3\npaths:\n  /a:\n    get:\n      responses:\n        '200':\n"
           "          description: ok\n          content:\n            application/json:\n"
           "              schema: " +
           ref("schemas", "A") + "\ncomponents:\n  schemas:\n    A: {" + anyOf("B", "C") +
           "}\n    B: {description: b" + version + ", " + anyOf("C") + "}\n    C: {" + anyOf("D") +
           "}\n    D: {description: d" + version + ", " + anyOf("B", "A") + "}\n";
  };
  EXPECT_EQ(kinds(document("1"), document("2")),
            (Lines{"key_modified paths /a",         "key_modified operations get",
                   "key_modified responses 200",    "key_modified content application/json",
                   "property_modified schema",      "element_modified anyOf #0",
                   "property_modified description", "element_modified anyOf #0",
                   "element_modified anyOf #0",     "property_modified description",
                   "element_modified anyOf #1",     "element_modified anyOf #0",
                   "property_modified description", "key_modified schemas A",
                   "element_modified anyOf #0",     "property_modified description",
                   "element_modified anyOf #0",     "element_modified anyOf #0",
                   "property_modified description", "element_modified anyOf #1",
                   "element_modified anyOf #0",     "property_modified description",
                   "key_modified schemas B",        "property_modified description",
                   "element_modified anyOf #0",     "element_modified anyOf #0",
                   "property_modified description", "key_modified schemas C",
                   "element_modified anyOf #0",     "property_modified description",
                   "element_modified anyOf #0",     "property_modified description",
                   "element_modified anyOf #1",     "element_modified anyOf #0",
                   "property_modified description", "key_modified schemas D",
                   "property_modified description", "element_modified anyOf #0",
                   "property_modified description", "element_modified anyOf #1",
                   "element_modified anyOf #0",     "property_modified description"}));
}

// ---- Families of schemas that refer to each other many times ----

// 40 schemas, each holding 3 others in anyOf and a description, which `changed` changes for some.
std::string family(bool changed) {
  std::string text =
      "openapi: 3.0.3\ninfo: {title: Family, version: '1'}\npaths:\n  /a:\n"
      "    post:\n      requestBody: {content: {application/json: {schema: " +
      ref("schemas", "S0") + "}}}\n      responses: " + kOk + "\ncomponents:\n  schemas:\n";
  constexpr int kSize = 40;
  for (int i = 0; i < kSize; ++i) {
    std::string anyOf;
    for (int step : {1, 7, 13})
      anyOf += (anyOf.empty() ? "" : ", ") + ref("schemas", link((i + step) % kSize));
    bool const describedAnew = changed && i % 5 == 0;
    text += "    " + link(i) + ": {description: d" + std::to_string(i) +
            (describedAnew ? "x" : "") + ", anyOf: [" + anyOf + "]}\n";
  }
  return text;
}

// Inside a family of cycles, a pair is compared once for each pair the family is entered from,
// whatever the ways round it: against itself it holds nothing; changed, or added, it is reported.
// (Listing every change would list each of the ways round it.)
TEST_F(ComponentCycleTest, FamilyOfCyclesIsComparedOncePerEntry) {
  auto const count = [&](std::string const& source, std::string const& dest) {
    Configuration config;
    config.fromJV(test::yaml("extends: [recommended]")->root());
    StatusReport status;
    test::runDiff(*read(source), *read(dest), config, status);
    return status.count();
  };
  EXPECT_EQ(count(family(false), family(false)), 0U);
  EXPECT_NE(count(family(false), family(true)), 0U);
  std::uint32_t const added = count(documentWithoutChain(), family(false));
  EXPECT_NE(added, 0U);
  EXPECT_EQ(count(family(false), documentWithoutChain()), added);
}

// ---- Chains past the nesting limit ----

// Headers, each referring to the next through its content's encoding, the last one's type changed:
// compared down to the nesting limit, references counted, as schemas are; past it the comparison
// stops at the first header too deep, on a stack the limit keeps small.
std::string headerChain(int links, char const* type) {
  std::string text =
      "openapi: 3.0.3\ninfo: {title: Deep, version: '1'}\npaths:\n  /a:\n"
      "    get:\n      responses: {'200': {description: ok, headers: {X-H: " +
      ref("headers", "S0") + "}}}\ncomponents:\n  headers:\n";
  for (int i = 0; i < links; ++i) {
    text += "    " + link(i) + ": {content: {application/json: {encoding: {a: {headers: {x: " +
            ref("headers", link(i + 1)) + "}}}}}}\n";
  }
  return text + "    " + link(links) + ": {schema: {type: " + type + "}}\n";
}

std::uint64_t diffHeaderChains(int links) {
  auto const source = openapi::readFromString(headerChain(links, "string"), FileFormat::YAML);
  auto const dest = openapi::readFromString(headerChain(links, "integer"), FileFormat::YAML);
  std::ostringstream out;
  Differ differ(out);
  differ.setDefaultConfig();
  return differ.process(source.get(), dest.get());
}

TEST(DeepChainTest, AChainOfComponentsIsComparedDownToTheNestingLimit) {
  EXPECT_EQ(diffHeaderChains(990), static_cast<std::uint64_t>(ChangeSeverity::breaking));
  try {
    diffHeaderChains(8000);
    ADD_FAILURE() << "the comparison went past the nesting limit";
  } catch (std::runtime_error const& error) {
    EXPECT_STREQ(error.what(),
                 "document: Header /components/headers/S999 is nested more than 1000 levels "
                 "deep, references counted at (1008, 11)");
  }
}

}  // namespace
}  // namespace corvane::openapi_diff
