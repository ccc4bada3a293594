/*
 * Checks how schemas are compared by building small OpenAPI documents in which component schema S
 * differs between source and destination, then matching the listed change lines, each a change
 * type followed by what it concerns. The DiffTest fixture's kinds and diff helpers run each
 * comparison. schemaKinds also strips a leading specVersion line and S's own entry line, so most
 * tests see only the changes inside S. The cases cover type sets, enum matching, constraint
 * keywords, composition lists, references, recursion, shared schemas and the nesting limit. A last
 * test calls SchemaDiff directly with two null schemas.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "diffs/schema_diff.h"
#include "diffs_helper.h"
#include "listed_changes.h"

namespace corvane::openapi_diff {
namespace {

using test::Lines;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A document whose only component schema S is `schema` (YAML flow), plus `more` components.
std::string withSchema(std::string const& schema, std::string const& more = "") {
  // The schema text follows "S: " on the same line, so it must be a one-line flow mapping. Extra
  // components in `more` start on a new line and need their own four-space indent under schemas.
  return "components:\n  schemas:\n    S: " + schema + "\n" + more;
}

class SchemaDiffTest : public test::DiffTest {
 protected:
  // The changes of schema S, without the entry's own line.
  Lines schemaKinds(std::string const& source, std::string const& dest,
                    std::string const& sourceHead = "", std::string const& destHead = "") {
    // The heads, such as "openapi: 3.0.3\n", go before the components key, so each side can
    // declare its own version.
    Lines lines = kinds(sourceHead + withSchema(source), destHead + withSchema(dest));
    // Differing heads add a specVersion line ahead of S's entry. It is dropped only when it comes
    // first.
    if (!lines.empty() && lines.front().starts_with("property_modified specVersion"))
      lines.erase(lines.begin());
    // An empty list means the two sides compared equal; there is no entry line to check.
    if (lines.empty()) return lines;
    // "schemas S" is 9 characters, so this accepts any change type before it, e.g. "key_modified
    // schemas S".
    EXPECT_EQ(lines.front().substr(lines.front().size() - 9), "schemas S");
    lines.erase(lines.begin());
    return lines;
  }
};

TEST_F(SchemaDiffTest, TypesAreASet) {
  // Added elements are numbered by destination position ('null' is #1 in [string, 'null']) and
  // removed ones by source position (string is #0 in [string, integer]). A reordered list reports
  // nothing.
  EXPECT_EQ(schemaKinds("{type: string}", "{type: [string, 'null']}"),
            Lines{"element_added type #1"});
  EXPECT_EQ(schemaKinds("{type: [string, integer]}", "{type: [integer, string]}"), Lines{});
  EXPECT_EQ(schemaKinds("{type: [string, integer]}", "{type: [integer]}"),
            Lines{"element_removed type #0"});
}

TEST_F(SchemaDiffTest, EnumsByMembershipThenPosition) {
  // A reordered enum modifies each position whose values differ; the recommended rules weigh that
  // as nothing, so a rule that weighs it is set here.
  std::string const rules =
      "extends: [recommended]\nrules: {schema: {enum: {add_item: breaking, remove_item: breaking, "
      "modify_item: breaking}}}";
  // kinds is called directly because schemaKinds takes no rules, so S's entry line stays at the
  // front of the expected lines.
  Lines reordered = kinds(withSchema("{enum: [a, b]}"), withSchema("{enum: [b, a]}"), rules);
  EXPECT_EQ(reordered, (Lines{"key_modified schemas S", "element_modified enum #0",
                              "element_modified enum #1"}));
  // An enum of one value and a const of that value compare as equal.
  EXPECT_EQ(schemaKinds("{enum: [a]}", "{const: a}"), Lines{});
  // Membership is checked first: c is added at destination #1 and b removed at source #1, and the
  // differing pair at position 1 is not reported as modified as well.
  EXPECT_EQ(schemaKinds("{enum: [a, b]}", "{enum: [a, c]}"),
            (Lines{"element_added enum #1", "element_removed enum #1"}));
  // A kept value beyond the end of the shorter source list is compared with nothing.
  EXPECT_EQ(schemaKinds("{enum: [b]}", "{enum: [c, d, b]}"),
            (Lines{"element_added enum #0", "element_added enum #1"}));
  // The kept value b sits at destination #0, where the source held x, so position 0 is also
  // reported modified. Each kept value is checked against the source value at its destination
  // position.
  EXPECT_EQ(
      schemaKinds("{enum: [x, y, b]}", "{enum: [b]}"),
      (Lines{"element_removed enum #0", "element_removed enum #1", "element_modified enum #0"}));
}

TEST_F(SchemaDiffTest, RequiredNamesAndIgnoredProperties) {
  // Names are compared as a set: c moving from position 1 to 2 reports nothing, and only b is
  // added, at destination #1.
  EXPECT_EQ(schemaKinds("{required: [a, c]}", "{required: [a, b, c]}"),
            Lines{"element_added required #1"});
  // A changed property type and a new property list nothing, so the properties keyword's contents
  // are not compared by this diff.
  EXPECT_EQ(schemaKinds("{properties: {a: {type: string}}}",
                        "{properties: {a: {type: integer}, b: {type: string}}}"),
            Lines{});
}

TEST_F(SchemaDiffTest, NumericAndStringConstraints) {
  // 3.0's boolean exclusive flag and 3.1's numeric bound describe the same lower bound.
  EXPECT_EQ(
      schemaKinds("{type: number, minimum: 5, exclusiveMinimum: true}",
                  "{type: number, exclusiveMinimum: 5}", "openapi: 3.0.3\n", "openapi: 3.1.0\n"),
      Lines{});
  // 2 and 2.0 are equal numbers, so nothing is listed.
  EXPECT_EQ(schemaKinds("{multipleOf: 2}", "{multipleOf: 2.0}"), Lines{});
  // minimum 1 turning into exclusiveMinimum 1 is one modification of minimum, not a removal and an
  // addition. The expected lines keep this order: minimum, minLength, maxLength, pattern.
  EXPECT_EQ(schemaKinds("{minimum: 1, maxLength: 3, pattern: a}",
                        "{exclusiveMinimum: 1, minLength: 1, maxLength: 4}"),
            (Lines{"property_modified minimum", "property_added minLength",
                   "property_modified maxLength", "property_removed pattern"}));
  EXPECT_EQ(schemaKinds("{format: date}", "{format: date-time}"),
            Lines{"property_modified format"});
  // A boolean keyword going between absent and true is reported as modified, not as added or
  // removed.
  EXPECT_EQ(schemaKinds("{readOnly: true}", "{uniqueItems: true}"),
            (Lines{"property_modified readOnly", "property_modified uniqueItems"}));
}

TEST_F(SchemaDiffTest, CompositionListsByPosition) {
  // The added allOf item is followed by its own contents, listed as added.
  EXPECT_EQ(schemaKinds("{allOf: [{type: string}]}", "{allOf: [{type: string}, {minLength: 1}]}"),
            (Lines{"element_added allOf #1", "property_added minLength"}));
  // anyOf items are paired by position, so swapping them makes each pair differ. Each pair then
  // reports its type list's add and remove at #0.
  EXPECT_EQ(
      schemaKinds("{anyOf: [{type: string}, {type: integer}]}",
                  "{anyOf: [{type: integer}, {type: string}]}"),
      (Lines{"element_modified anyOf #0", "element_added type #0", "element_removed type #0",
             "element_modified anyOf #1", "element_added type #0", "element_removed type #0"}));
  // A removed item's contents are listed as removed after it.
  EXPECT_EQ(schemaKinds("{prefixItems: [{type: string}]}", "{prefixItems: []}"),
            (Lines{"element_removed prefixItems #0", "element_removed type #0"}));
}

TEST_F(SchemaDiffTest, SubSchemasFollowReferences) {
  std::string const other = "    T: {type: string}\n    U: {type: string}\n";
  // T and U have equal contents, so nothing is listed: each reference is compared through the
  // schema it points to, not by its text.
  EXPECT_EQ(schemaKinds("{items: {$ref: '#/components/schemas/T'}}\n" + other,
                        "{items: {$ref: '#/components/schemas/U'}}\n" + other),
            Lines{});
  // The items change is listed first, followed by the changes nested inside it.
  EXPECT_EQ(schemaKinds("{items: {type: string}}", "{items: {type: integer}}"),
            (Lines{"property_modified items", "element_added type #0", "element_removed type #0"}));
}

TEST_F(SchemaDiffTest, RecursiveSchemasEnd) {
  // S refers to itself through properties, items and anyOf. The comparison must still end, and
  // only the trailing maxItems value differs.
  std::string const node =
      "{type: object, properties: {next: {$ref: '#/components/schemas/S'}}, "
      "items: {$ref: '#/components/schemas/S'}, anyOf: [{$ref: '#/components/schemas/S'}], "
      "maxItems: ";
  EXPECT_EQ(schemaKinds(node + "1}", node + "2}"), Lines{"property_modified maxItems"});
  // Two schemas that refer to each other.
  std::string const pair =
      "{items: {$ref: '#/components/schemas/B'}, maxItems: 1}\n"
      "    B: {items: {$ref: '#/components/schemas/S'}, minItems: ";
  // S and B refer to each other, and only B's minItems differs. The test only requires that the
  // comparison ends and lists something.
  Lines const lines = kinds(withSchema(pair + "1}"), withSchema(pair + "2}"));
  EXPECT_FALSE(lines.empty());
}

// Reached at two places, a pair that differs is reported at both. A pair found without a
// difference is not compared again: 2^64 ways lead to S64 here.
TEST_F(SchemaDiffTest, SharedSchemasReportAtEveryPlace) {
  // T is reached through both allOf items, and its maxLength change is listed under each one and
  // again under T's own component entry.
  EXPECT_EQ(
      schemaKinds("{allOf: [{$ref: '#/components/schemas/T'}, {$ref: '#/components/schemas/T'}]}\n"
                  "    T: {maxLength: 1}",
                  "{allOf: [{$ref: '#/components/schemas/T'}, {$ref: '#/components/schemas/T'}]}\n"
                  "    T: {maxLength: 2}"),
      (Lines{"element_modified allOf #0", "property_modified maxLength",
             "element_modified allOf #1", "property_modified maxLength", "key_modified schemas T",
             "property_modified maxLength"}));
  // Each of S0 to S63 lists the next schema twice in allOf, and the chain ends at the plain string
  // schema S64.
  std::string doubling = "components:\n  schemas:\n";
  for (int i = 0; i < 64; ++i) {
    std::string const next = "{$ref: '#/components/schemas/S" + std::to_string(i + 1) + "'}";
    doubling += "    S" + std::to_string(i) + ": {allOf: [" + next + ", " + next + "]}\n";
  }
  doubling += "    S64: {type: string}\n";
  // The same text on both sides must list nothing and return within the test's run.
  EXPECT_EQ(diff(doubling, doubling), Lines{});
}

// Compared first from /a, P leads back to A, which is being compared above it and differs: P is
// no pair without a difference, so from /b, where A is not above it, the difference is found.
TEST_F(SchemaDiffTest, PairLeadingBackUpIsComparedAgainElsewhere) {
  // Builds two paths whose 200 JSON responses refer to A (/a) and P (/b). A holds P under
  // additionalProperties and P holds A under items, and only A's maxLength varies.
  auto const document = [](char const* maxLength) {
    auto const path = [](char const* name, char const* schema) {
      return std::string("  ") + name +
             ": {get: {responses: {'200': {description: ok, content: {application/json: "
             "{schema: {$ref: '#/components/schemas/" +
             schema + "'}}}}}}}\n";
    };
    return "paths:\n" + path("/a", "A") + path("/b", "P") +
           "components:\n  schemas:\n"
           "    A: {additionalProperties: {$ref: '#/components/schemas/P'}, maxLength: " +
           maxLength + "}\n    P: {items: {$ref: '#/components/schemas/A'}}\n";
  };
  // From /a only A's own maxLength is listed, since the way back to A through P stops. From /b the
  // path P, items, A is followed to the maxLength change. The component entries A and P come last.
  EXPECT_EQ(
      kinds(document("1"), document("2")),
      (Lines{"key_modified paths /a", "key_modified operations get", "key_modified responses 200",
             "key_modified content application/json", "property_modified schema",
             "property_modified maxLength", "key_modified paths /b", "key_modified operations get",
             "key_modified responses 200", "key_modified content application/json",
             "property_modified schema", "property_modified items", "property_modified maxLength",
             "key_modified schemas A", "property_modified maxLength", "key_modified schemas P",
             "property_modified items", "property_modified maxLength"}));
}

// The holders of a chain's next link: each link counts as a level of nesting.
constexpr char const* kChainHolders[] = {"{type: array, items: %}",
                                         "{allOf: [%]}",
                                         "{anyOf: [%]}",
                                         "{oneOf: [%]}",
                                         "{type: object, additionalProperties: %}",
                                         "{not: %}"};

// S1000 of a chain is nested 1000 levels deep, as deep as the limit allows; S1001 is past it.
TEST_F(SchemaDiffTest, ChainsAreComparedAsDeepAsTheNestingLimit) {
  // Every holder form is checked at exactly the limit and one link past it.
  for (char const* holder : kChainHolders) {
    SCOPED_TRACE(holder);
    std::string const chain = test::schemaChain(holder, 1000);
    EXPECT_EQ(diff(chain, chain), Lines{});
    std::string const longer = test::schemaChain(holder, 1001);
    // The call is wrapped in a lambda so ThrowsMessage can run it and match the exact NodeError
    // text, which names S1001.
    EXPECT_THAT([&] { diff(longer, longer); },
                ThrowsMessage<openapi::NodeError>(
                    StrEq("Schema /components/schemas/S1001 is nested more than 1000 levels deep, "
                          "references counted")));
  }
}

// The schema named is the destination's, unless only the source goes on.
TEST_F(SchemaDiffTest, ChainPastTheLimitNamesTheSideThatGoesOn) {
  // One side is 1001 links deep and the other only 3, so only one side goes past the limit.
  std::string const deep = test::schemaChain("{not: %}", 1001);
  std::string const shallow = test::schemaChain("{not: %}", 3);
  for (bool const deepSource : {true, false}) {
    SCOPED_TRACE(deepSource ? "deep source" : "deep destination");
    try {
      diff(deepSource ? deep : shallow, deepSource ? shallow : deep);
      // Reached only when diff returns without throwing.
      ADD_FAILURE() << "the comparison went past the limit";
    } catch (openapi::NodeError const& error) {
      // The error must carry a node, since its root tells which document it came from.
      ASSERT_NE(error.node(), nullptr);
      // The cast gives both branches of ?: the same pointer type; the node must belong to the deep
      // side's root.
      EXPECT_EQ(error.node()->root(),
                deepSource ? static_cast<openapi::Node const*>(sourceRoot()) : destRoot());
    }
  }
}

TEST_F(SchemaDiffTest, DiscriminatorXmlAndExamples) {
  // Mapping entries are matched by key: c is added, b removed and a modified, in that order after
  // the discriminator line.
  EXPECT_EQ(schemaKinds("{discriminator: {propertyName: k, mapping: {a: '#/A', b: '#/B'}}}",
                        "{discriminator: {propertyName: k, mapping: {a: '#/A2', c: '#/C'}}}"),
            (Lines{"property_modified discriminator", "key_added mapping c",
                   "key_removed mapping b", "key_modified mapping a"}));
  // name changing and wrapped appearing as true are both reported as property modifications under
  // xml.
  EXPECT_EQ(
      schemaKinds("{xml: {name: a}}", "{xml: {name: b, wrapped: true}}"),
      (Lines{"property_modified xml", "property_modified name", "property_modified wrapped"}));
  // The named examples' item rules weigh nothing; a weighty entry carries them along.
  std::string const rules =
      "extends: [recommended]\nrules: {components: {schemas: {add_item: breaking, remove_item: "
      "breaking, modify_item: breaking}}}";
  // Only c (added) and b (2 to 3) are listed; a is equal on both sides.
  EXPECT_EQ(kinds(withSchema("{examples: {a: 1, b: 2}}"),
                  withSchema("{examples: {a: 1, c: 4, b: 3}}"), rules),
            (Lines{"key_modified schemas S", "key_added examples c", "key_modified examples b"}));
}

TEST(SchemaDiffDirectTest, TwoNullSchemasRecordNothing) {
  Configuration config;
  DetailedReport report;
  // The context takes the configuration and a pointer to the report that receives changes.
  Context context(config, &report);
  // SchemaDiff is built with a null argument and given two null schemas; the report must stay
  // empty.
  SchemaDiff(nullptr).process(nullptr, nullptr, context);
  EXPECT_TRUE(test::listedChanges(report).empty());
}

}  // namespace
}  // namespace corvane::openapi_diff
