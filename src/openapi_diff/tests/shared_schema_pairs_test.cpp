// A pair of schemas that differs is compared once in each enclosing scope, and what it recorded is
// replayed wherever it is reached again: the reports read as if every place had compared it anew.
// The pinned reports are those of the walk that compared the pair again at every place.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/reader.h"
#include "corvane/openapi_diff/differ.h"
#include "diffs_helper.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// ---- One pair reached along several paths ----

// A document whose response uses schema H, with `schemas` (YAML lines) as its component schemas:
// the first stands on line 14.
std::string responseUsingH(std::string const& schemas) {
  return "openapi: 3.0.3\ninfo: {title: Shared, version: '1'}\npaths:\n  /a:\n    get:\n"
         "      responses:\n        '200':\n          description: ok\n          content:\n"
         "            application/json:\n"
         "              schema: {$ref: '#/components/schemas/H'}\ncomponents:\n  schemas:\n" +
         schemas;
}

std::string schemaRef(std::string const& name) {
  return "{$ref: '#/components/schemas/" + name + "'}";
}

// H refers to T three times (two allOf entries, not); T to U. T's maximum length and U's title
// change, so T's property change is placed on the object it is compared under (H's pair, the
// components), while U's always is on T.
std::string sharedDocument(std::string const& maxLength, std::string const& title) {
  return responseUsingH("    H: {allOf: [" + schemaRef("T") + ", " + schemaRef("T") +
                        "], not: " + schemaRef("T") + "}\n    T: {maxLength: " + maxLength +
                        ", anyOf: [" + schemaRef("U") + "]}\n    U: {title: " + title + "}\n");
}

// H's allOf holds T three times in the source and once in the destination; T refers to U.
std::string removalDocument(bool three) {
  std::string const t = schemaRef("T");
  return responseUsingH("    H: {allOf: [" + (three ? t + ", " + t + ", " + t : t) +
                        "]}\n    T: {maxLength: 1, not: " + schemaRef("U") +
                        "}\n    U: {title: u}\n");
}

// R and V refer to each other; R also refers to U. What R records depends on whether V is being
// compared above it, so it differs from place to place; U's is the same wherever R is.
std::string cycleDocument(std::string const& version) {
  return responseUsingH("    H: {allOf: [" + schemaRef("R") + ", " + schemaRef("R") +
                        "]}\n    R: {maxLength: " + version + ", not: " + schemaRef("V") +
                        ", anyOf: [" + schemaRef("U") + "]}\n    U: {title: u" + version +
                        "}\n    V: {title: v" + version + ", items: " + schemaRef("R") + "}\n");
}

constexpr char const* kRecommended = "extends: [recommended]";

struct PlacesCase {
  char const* name;
  std::string source;
  std::string dest;
  char const* rules;
  Lines expected;  // "line:column type severity key", then the name or index
};

// The changes down to the response's schema, H.
Lines responseToH() {
  return {"5:5 key_modified breaking paths /a", "6:7 key_modified breaking operations get",
          "8:11 key_modified breaking responses 200",
          "11:15 key_modified breaking content application/json",
          "14:8 property_modified breaking schema"};
}

Lines joined(std::vector<Lines> const& parts) {
  Lines lines;
  for (Lines const& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// What H's references to T record, T's maximum length placed on H; `allOf` weighs the allOf
// entries, and the rules may drop the "not".
Lines underH(char const* allOf, bool withNot) {
  Lines const t = {"14:8 property_modified breaking maxLength",
                   "16:8 element_modified non-breaking anyOf #0",
                   "15:8 property_modified non-breaking title"};
  Lines lines;
  for (char const* index : {"0", "1"}) {
    lines.push_back(std::string("15:8 element_modified ") + allOf + " allOf #" + index);
    lines.insert(lines.end(), t.begin(), t.end());
  }
  if (withNot) lines = joined({lines, {"15:8 property_modified breaking not"}, t});
  return lines;
}

Lines sharedPairReport(char const* allOf, bool withNot) {
  return joined(
      {responseToH(),
       underH(allOf, withNot),
       {"14:8 key_modified breaking schemas H"},
       underH(allOf, withNot),
       {"15:8 key_modified breaking schemas T", "13:3 property_modified breaking maxLength",
        "16:8 element_modified non-breaking anyOf #0", "15:8 property_modified non-breaking title",
        "16:8 key_modified non-breaking schemas U", "13:3 property_modified non-breaking title"}});
}

// `kind` is "added" or "removed": allOf entries 1 and 2, and what T holds, under the response and
// under H's entry.
Lines removalReport(std::string const& kind) {
  Lines entries;
  for (char const* index : {"1", "2"}) {
    entries.push_back("15:8 element_" + kind + " breaking allOf #" + index);
    entries.push_back("14:8 property_" + kind + " breaking maxLength");
    entries.push_back("16:8 property_" + kind + " breaking not");
    entries.push_back("15:8 property_" + kind + " non-breaking title");
  }
  return joined({responseToH(), entries, {"14:8 key_modified breaking schemas H"}, entries});
}

Lines cycleReport() {
  Lines const r = {
      "14:8 property_modified breaking maxLength", "16:8 element_modified non-breaking anyOf #0",
      "15:8 property_modified non-breaking title", "17:8 property_modified non-breaking not",
      "15:8 property_modified non-breaking title"};
  Lines const underH = joined({{"15:8 element_modified breaking allOf #0"},
                               r,
                               {"15:8 element_modified breaking allOf #1"},
                               r});
  return joined(
      {responseToH(),
       underH,
       {"14:8 key_modified breaking schemas H"},
       underH,
       {"15:8 key_modified breaking schemas R", "13:3 property_modified breaking maxLength",
        "16:8 element_modified non-breaking anyOf #0", "15:8 property_modified non-breaking title",
        "17:8 property_modified non-breaking not", "15:8 property_modified non-breaking title",
        "16:8 key_modified non-breaking schemas U", "13:3 property_modified non-breaking title",
        "17:8 key_modified breaking schemas V", "13:3 property_modified non-breaking title",
        // Under V's entry, R leads back to V: R's "not" is not compared there.
        "15:8 property_modified breaking items", "17:8 property_modified breaking maxLength",
        "16:8 element_modified non-breaking anyOf #0",
        "15:8 property_modified non-breaking title"}});
}

std::vector<PlacesCase> placesCases() {
  return {
      {"ChangedPairAtEveryPlace", sharedDocument("1", "u1"), sharedDocument("2", "u2"),
       kRecommended, sharedPairReport("breaking", true)},
      // The rules drop what is found under "not", and weigh each allOf entry the same.
      {"RulesWeighEachPlace", sharedDocument("1", "u1"), sharedDocument("2", "u2"),
       "extends: [recommended]\nrules: {schema: {not: {modify: none}, allOf: {modify_item: "
       "non_functional}}}",
       sharedPairReport("non-functional", false)},
      {"RemovedPairAtEveryPlace", removalDocument(true), removalDocument(false), kRecommended,
       removalReport("removed")},
      {"AddedPairAtEveryPlace", removalDocument(false), removalDocument(true), kRecommended,
       removalReport("added")},
      {"PairOnACycleAtEveryPlace", cycleDocument("1"), cycleDocument("2"), kRecommended,
       cycleReport()},
  };
}

class SharedPairPlacesTest : public test::DiffTest,
                             public ::testing::WithParamInterface<PlacesCase> {};

TEST_P(SharedPairPlacesTest, ReportsEveryPlaceAsComparedThere) {
  PlacesCase const& param = GetParam();
  Lines const lines = diff(param.source, param.dest, param.rules);
  Lines located;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Pos const& pos = changes()[i].pos;
    located.push_back(std::to_string(pos.line) + ":" + std::to_string(pos.column) + " " + lines[i]);
  }
  EXPECT_EQ(located, param.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedPairPlacesTest, ::testing::ValuesIn(placesCases()),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// ---- Schemas that each refer to the next more than once ----

struct DagShape {
  char const* name;
  char const* holder;  // % stands for the reference to the next link
  std::uint32_t references;
  bool itemsSchema;  // the references stand in an items schema of their own
};

constexpr DagShape kDagShapes[] = {
    {"AllOf", "{allOf: [%, %]}", 2, false},
    {"AnyOf", "{anyOf: [%, %]}", 2, false},
    {"OneOf", "{oneOf: [%, %]}", 2, false},
    {"ItemsAnyOf", "{type: array, items: {anyOf: [%, %]}}", 2, true},
    {"AllOfAnyOfOneOf", "{allOf: [%], anyOf: [%], oneOf: [%]}", 3, false},
};

// How many changes the detailed report lists when the last link's type changes, one per place a
// change is reached at: the last link records the type's removal and addition; every other link
// records, under each reference, the entry's own change and what the next link records (and one
// change more for the items schema). The response's five levels record one change each, then what
// S0 records; every component entry records its own change and its link's. Counted modulo 2^32, as
// reports count.
// At 1 to 7 links these are the sizes of the reports of the walk that compared every place.
std::uint32_t exhaustiveChangeCount(DagShape const& shape, int links) {
  std::uint32_t below = 2;
  std::uint32_t total = 1 + below;
  for (int link = links - 1; link >= 0; --link) {
    below = (shape.itemsSchema ? 1U : 0U) + shape.references * (1 + below);
    total += 1 + below;
  }
  return total + 5 + below;
}

class DagShapeTest : public test::DiffTest, public ::testing::WithParamInterface<DagShape> {
 protected:
  std::string chain(int links, char const* last) const {
    return test::schemaChain(GetParam().holder, links, last);
  }
};

TEST_P(DagShapeTest, DetailedReportListsEveryPlace) {
  for (int links = 1; links <= 4; ++links) {
    SCOPED_TRACE(links);
    diff(chain(links, "{type: string}"), chain(links, "{type: integer}"));
    EXPECT_EQ(changes().size(), exhaustiveChangeCount(GetParam(), links));
  }
}

TEST_P(DagShapeTest, LongChainsReportTheirChangeAtEveryPlace) {
  for (int links : {24, 400}) {
    SCOPED_TRACE(links);
    auto const source = openapi::readFromString(chain(links, "{type: string}"), FileFormat::YAML);
    auto const dest = openapi::readFromString(chain(links, "{type: integer}"), FileFormat::YAML);
    std::ostringstream out;
    Differ differ(out);
    differ.setDefaultConfig();
    EXPECT_EQ(differ.process(source.get(), dest.get()),
              static_cast<std::uint64_t>(ChangeSeverity::breaking));
    EXPECT_EQ(out.str(),
              "  6  7  breaking  Operation modified GET /a\n"
              "  6  7  breaking  Modified response code 200\n");

    Configuration config;
    config.fromJV(test::yaml(kRecommended)->root());
    StatusReport status;
    test::runDiff(*source, *dest, config, status);
    EXPECT_EQ(status.count(), exhaustiveChangeCount(GetParam(), links));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DagShapeTest, ::testing::ValuesIn(kDagShapes),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// ---- The nesting limit ----

// /a leads to a chain C0 ... C600 whose last link changes; /b to a chain Y0 ... Y<lead - 1> that
// ends in C0, so that C1 onwards, compared under C0 from /a, is reached again `lead` levels deeper.
std::string deepDocument(int lead, char const* last) {
  auto const operation = [&](std::string const& schema) {
    return "    get: {responses: {'200': {description: ok, content: {application/json: {schema: " +
           schemaRef(schema) + "}}}}}\n";
  };
  std::string text = "openapi: 3.0.3\ninfo: {title: Deep, version: 1.0.0}\npaths:\n  /a:\n" +
                     operation("C0") + "  /b:\n" + operation("Y0") + "components:\n  schemas:\n";
  for (int i = 0; i < 600; ++i)
    text +=
        "    C" + std::to_string(i) + ": {not: " + schemaRef("C" + std::to_string(i + 1)) + "}\n";
  text += std::string("    C600: ") + last + "\n";
  for (int i = 0; i < lead; ++i) {
    std::string const next = i + 1 < lead ? "Y" + std::to_string(i + 1) : "C0";
    text += "    Y" + std::to_string(i) + ": {not: " + schemaRef(next) + "}\n";
  }
  return text;
}

// From /b, C600 stands 1000 levels deep with a lead of 400, one past the limit with 401: a chain
// compared before stops where comparing it again would. 505117 is the size of the report of the
// walk that compared every place.
class NestingLimitTest : public test::DiffTest {};

TEST_F(NestingLimitTest, ReplayedChainsStopWhereComparingAgainWould) {
  Configuration config;
  config.fromJV(test::yaml(kRecommended)->root());
  StatusReport status;
  auto const source = read(deepDocument(400, "{type: string}"));
  auto const dest = read(deepDocument(400, "{type: integer}"));
  test::runDiff(*source, *dest, config, status);
  EXPECT_EQ(status.count(), 505117U);
  EXPECT_EQ(status.maxSeverity, ChangeSeverity::breaking);

  auto const deeperSource = read(deepDocument(401, "{type: string}"));
  auto const deeperDest = read(deepDocument(401, "{type: integer}"));
  EXPECT_THAT([&] { test::runDiff(*deeperSource, *deeperDest, config, status); },
              ThrowsMessage<openapi::NodeError>(
                  StrEq("Schema /components/schemas/C600 is nested more than 1000 levels deep, "
                        "references counted")));
}

}  // namespace
}  // namespace corvane::openapi_diff
