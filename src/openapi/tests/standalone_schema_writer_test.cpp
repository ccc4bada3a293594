/*
 * Checks writeToString on a single component Schema, which writes that schema with no surrounding
 * document. The parameterized rows read a document whose component schemas come from the row,
 * write schema "S" as JSON and compare the compact result. References are replaced by their
 * targets, a reference back to a schema being written becomes {}, and keys come out in byte order.
 * Further cases limit how many references are inlined, cut a nesting too deep for the JSON writer,
 * and show a reference whose target was removed being left out instead of failing.
 */
#include "corvane/openapi/standalone_schema_writer.h"

#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

using writer_test::compactAt;
using writer_test::read;

struct StandaloneCase {
  char const* name;
  char const* version;
  // The component schemas; "S" is written.
  char const* schemas;
  char const* expected;
};

// Some rows carry more than their names say: "const":2 comes out as "enum":[2]; in 3.0.3,
// "nullable":true turns "type" into a list ending in "null" while the boolean "exclusiveMinimum"
// stays; and a false schema becomes {"not":{}}.
StandaloneCase const kStandaloneCases[] = {
    {"ReferenceReplacedByItsTarget", "3.1.0",
     R"({"S":{"type":"array","items":{"$ref":"#/components/schemas/T"}},)"
     R"("T":{"type":"string","maxLength":3}})",
     R"({"items":{"maxLength":3,"type":"string"},"type":"array"})"},
    {"CycleCutToTheEmptySchema", "3.1.0",
     R"({"S":{"type":"object","properties":{"children":{"type":"array",)"
     R"("items":{"$ref":"#/components/schemas/S"}}}}})",
     R"({"properties":{"children":{"items":{},"type":"array"}},"type":"object"})"},
    {"SharedSchemaWrittenInFullEachTime", "3.1.0",
     R"({"S":{"allOf":[{"$ref":"#/components/schemas/T"},{"$ref":"#/components/schemas/T"}]},)"
     R"("T":{"title":"t"}})",
     R"({"allOf":[{"title":"t"},{"title":"t"}]})"},
    {"DocumentOnlyKeywordsLeftOut", "3.1.0",
     R"({"S":{"$id":"https://x","default":1,"examples":{"a":1},"const":2,"deprecated":true,)"
     R"("contains":{"type":"string"},"$comment":"c"}})",
     R"({"enum":[2]})"},
    {"KeysAndRequiredInByteOrder", "3.1.0",
     R"({"S":{"type":"object","required":["b","a"],"properties":{"z":{},"a":{}},"title":"x"}})",
     R"({"properties":{"a":{},"z":{}},"required":["a","b"],"title":"x","type":"object"})"},
    {"NullableAsTypeArrayIn30", "3.0.3",
     R"({"S":{"type":"string","nullable":true,"minimum":1,"exclusiveMinimum":true}})",
     R"({"exclusiveMinimum":true,"minimum":1,"type":["string","null"]})"},
    {"DiscriminatorWithoutMapping", "3.1.0",
     R"({"S":{"discriminator":{"propertyName":"kind"},"x-s":[1]}})",
     R"({"discriminator":{"propertyName":"kind"},"x-s":[1]})"},
    {"FalseSchemaAsObject", "3.1.0", R"({"S":false})", R"({"not":{}})"},
};

class StandaloneSchemaWriterTest : public ::testing::TestWithParam<StandaloneCase> {};

TEST_P(StandaloneSchemaWriterTest, WritesTheSchemaOnItsOwn) {
  StandaloneCase const& row = GetParam();
  auto const result = read(std::string(R"({"openapi":")") + row.version +
                           R"(","info":{"title":"t","version":"1"},"paths":{},)"
                           R"("components":{"schemas":)" +
                           row.schemas + "}}");
  Schema const* const schema = result->openapi->components()->schema("S");
  ASSERT_NE(schema, nullptr);
  std::string first;
  writeToString(schema, first, FileFormat::JSON);
  EXPECT_EQ(compactAt(first), row.expected);
  // Each call starts afresh.
  std::string second = "old";
  writeToString(schema, second, FileFormat::JSON);
  // Equal to the first output, so the earlier contents of the target string are replaced, not
  // appended to, and nothing carries over between calls.
  EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(Schemas, StandaloneSchemaWriterTest, ::testing::ValuesIn(kStandaloneCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(StandaloneSchemaWriter, SchemasBeyondTheInlinedReferencesAreCutWithAMarker) {
  auto const result =
      read(R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{},"components":{)"
           R"("schemas":{"S":{"properties":{"a":{"$ref":"#/components/schemas/T"}}},)"
           R"("T":{"properties":{"b":{"$ref":"#/components/schemas/U"},)"
           R"("c":{"$ref":"#/components/schemas/U/properties/x"}}},)"
           R"("U":{"properties":{"x":{"type":"string"}}}}}})");
  // Traced through the rows below: with a limit of 1, only S is inlined and T stays a reference.
  // With 2, T is inlined and both references into U stay as written. With 3, U is inlined as well,
  // and the pointer to its property "x" resolves to {"type":"string"}.
  struct Row {
    std::size_t maxInlinedReferences;
    char const* expected;
  };
  // The component root counts as one reference. A cut schema is shown by its reference: a
  // component by its name, any other as the document refers to it.
  for (Row const row :
       {Row{1, R"({"properties":{"a":{"$ref":"#/components/schemas/T"}}})"},
        Row{2, R"({"properties":{"a":{"properties":{"b":{"$ref":"#/components/schemas/U"},)"
               R"("c":{"$ref":"#/components/schemas/U/properties/x"}}}}})"},
        Row{3, R"({"properties":{"a":{"properties":{"b":{"properties":{"x":{"type":"string"}}},)"
               R"("c":{"type":"string"}}}}})"}}) {
    SCOPED_TRACE(row.maxInlinedReferences);
    std::string text;
    writeToString(result->openapi->components()->schema("S"), text, FileFormat::JSON,
                  row.maxInlinedReferences);
    EXPECT_EQ(compactAt(text), row.expected);
  }
}

TEST(StandaloneSchemaWriter, DanglingReferenceGivesNoNestedSchema) {
  OpenAPI model;
  Schema* const schema = model.components()->addSchema("S");
  Schema* const target = model.components()->addSchema("T");
  schema->setItemsRef(target);
  schema->addAllOfRef(target);
  // Removing T after both references exist leaves them with no target.
  model.components()->removeSchema("T");

  std::string text;
  writeToString(schema, text, FileFormat::YAML);
  // The dangling "items" is omitted entirely, the dangling "allOf" entry becomes the empty schema,
  // and the call returns normally.
  EXPECT_EQ(text, "allOf:\n- {}\n");
}

// A schema of `levels` objects, each the property "a" of the one above.
std::string nestedObjects(int levels) {
  // For example, levels 2 gives
  // {"type":"object","properties":{"a":{"type":"object","properties":{"a":{"type":"string"}}}}},
  // so "properties" appears exactly `levels` times.
  std::string text = R"({"type":"string"})";
  for (int level = 0; level < levels; ++level) {
    text = R"({"type":"object","properties":{"a":)" + text + "}}";
  }
  return text;
}

std::size_t countOf(std::string const& text, std::string const& needle) {
  std::size_t count = 0;
  // Resuming the search one past each hit also counts overlapping matches.
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

TEST(StandaloneSchemaWriter, SchemasTooDeepForTheJsonWriterAreCutWithAMarker) {
  struct Row {
    int levels;
    std::size_t shownLevels;
    std::size_t markers;
  };
  // Each object level takes two JSON levels (the schema and its "properties"): the 64th keeps
  // its "properties" key, whose object is the 128th level.
  for (Row const row : {Row{63, 63, 0}, Row{64, 64, 1}, Row{300, 64, 1}}) {
    SCOPED_TRACE(row.levels);
    auto const result = read(R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},)"
                             R"("paths":{},"components":{"schemas":{"S":)" +
                             nestedObjects(row.levels) + "}}}");
    std::string text;
    // However deep the input nesting, writing must not throw.
    ASSERT_NO_THROW(
        writeToString(result->openapi->components()->schema("S"), text, FileFormat::JSON));
    // With 64 levels, the 64th schema sits at JSON level 127 and its "properties" at 128, so the
    // string schema below is replaced by one kCutMarker. With 300 levels the same single cut
    // happens and nothing under it is written, so the counts equal the 64-level row.
    EXPECT_EQ(countOf(text, "\"properties\""), row.shownLevels);
    EXPECT_EQ(countOf(text, kCutMarker), row.markers);
  }
}

}  // namespace
}  // namespace corvane::openapi
