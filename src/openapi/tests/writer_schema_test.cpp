/*
 * Table-driven checks of how single schemas are written back. Each SchemaCase row is spliced in as
 * the component schema "S" of a minimal document of the row's version, read (any read issue fails
 * the test), rewritten as JSON with the row's options, and the written "S" is compared as compact
 * JSON in its written key order. The written text is then read once more, again failing on any
 * issue. A separate test rewrites a 3.0 document twice and expects identical bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/writer.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

using writer_test::compactAt;
using writer_test::read;
using writer_test::rewrite;

// One row of kSchemaCases; rows that list only four values leave `options` at its default.
struct SchemaCase {
  // Becomes the row's gtest name, so it must be unique in the table and hold only letters, digits
  // and underscores.
  char const* name;
  // Spliced in as the document's "openapi" value. The rows show it decides version-dependent
  // output: with kBooleans, the annotations-only schema gives "true" under 3.1.0 but keeps its
  // object form under 3.0.3.
  char const* version;
  // The component schema "S"; "T" is an object schema beside it.
  char const* schema;
  // Compared byte for byte with compactAt's output, so the text has no spaces and its keys must
  // appear in the written order.
  char const* expected;
  // Value-initialised, which is what rewrite's own default passes too.
  StreamWriteOptions options = {};
};

// Rows using it expect boolean schemas in 3.1 output: a false schema or an empty enum as false, a
// true or annotations-only schema as true. A 3.0 row keeps the object form.
constexpr StreamWriteOptions kBooleans{FileFormat::JSON, false, true};
// Rows using it expect a one-value enum written as "const" in 3.1 only; two values stay "enum",
// and 3.0 keeps "enum".
constexpr StreamWriteOptions kConst{FileFormat::JSON, true, false};

SchemaCase const kSchemaCases[] = {
    // 3.0 has no type null: the reader's null type goes back to "nullable".
    {"NullableWithTypeIn30", "3.0.3", R"({"type":"string","nullable":true})",
     R"({"type":"string","nullable":true})"},
    {"NullableAloneIn30", "3.0.3", R"({"nullable":true,"description":"d"})",
     R"({"nullable":true,"description":"d"})"},
    {"NullableBesideAllOfIn30", "3.0.3",
     R"({"allOf":[{"$ref":"#/components/schemas/T"}],"nullable":true})",
     R"({"allOf":[{"$ref":"#/components/schemas/T"}],"nullable":true})"},
    // "nullable" goes back as written in 3.1 too: alone it never becomes "type": "null", which
    // would accept null only.
    {"NullableWithTypeIn31", "3.1.0", R"({"type":"string","nullable":true})",
     R"({"type":"string","nullable":true})"},
    {"NullableBesideOneOfIn31", "3.1.0", R"({"nullable":true,"oneOf":[{"type":"string"}]})",
     R"({"nullable":true,"oneOf":[{"type":"string"}]})"},
    {"NullTypeStaysATypeIn31", "3.1.0", R"({"type":["string","null"]})",
     R"({"type":["string","null"]})"},
    // An empty enum accepts nothing: kept, and never turned into the schema true.
    {"EmptyEnumKept", "3.1.0", R"({"enum":[]})", R"({"enum":[]})"},
    {"EmptyEnumAsFalse", "3.1.0", R"({"enum":[]})", "false", kBooleans},
    {"ExamplesArrayInOrder", "3.1.0", R"({"examples":[3,1,{"a":null}]})",
     R"({"examples":[3,1,{"a":null}]})"},
    {"SingleExampleKept", "3.0.3", R"({"type":"integer","example":5})",
     R"({"type":"integer","example":5})"},
    {"RequiredInByteOrder", "3.1.0", R"({"required":["b","a"]})", R"({"required":["a","b"]})"},
    {"FalseFlagsDropped", "3.1.0", R"({"uniqueItems":false,"deprecated":false,"type":"array"})",
     R"({"type":"array"})"},
    {"FalseSchemaAsNot", "3.1.0", "false", R"({"not":{}})"},
    {"FalseSchemaAsBoolean", "3.1.0", "false", "false", kBooleans},
    {"TrueSchemaAsEmptyObject", "3.1.0", "true", "{}"},
    {"TrueSchemaAsBoolean", "3.1.0", "true", "true", kBooleans},
    {"AnnotationsOnlyAsTrue", "3.1.0", R"({"description":"d"})", "true", kBooleans},
    {"NoBooleanSchemasIn30", "3.0.3", R"({"description":"d"})", R"({"description":"d"})",
     kBooleans},
    {"SingleEnumAsConst", "3.1.0", R"({"enum":[1]})", R"({"const":1})", kConst},
    {"TwoValuesStayEnum", "3.1.0", R"({"enum":[1,2]})", R"({"enum":[1,2]})", kConst},
    {"NoConstIn30", "3.0.3", R"({"enum":[1]})", R"({"enum":[1]})", kConst},
    {"ConstAsEnum", "3.1.0", R"({"type":"integer","const":1})", R"({"type":"integer","enum":[1]})"},
    {"DefinitionsAsDefsInSourceOrder", "3.1.0", R"({"definitions":{"b":{},"a":{}}})",
     R"({"$defs":{"b":{},"a":{}}})"},
    {"ExclusiveBoundAsBooleanIn30", "3.0.3", R"({"maximum":5,"exclusiveMaximum":true})",
     R"({"maximum":5,"exclusiveMaximum":true})"},
    {"ExclusiveBoundAsNumberIn31", "3.1.0", R"({"exclusiveMinimum":5})",
     R"({"exclusiveMinimum":5})"},
    {"SelfReferencesWrittenAsReferences", "3.1.0",
     R"({"contains":{"$ref":"#/components/schemas/S"},)"
     R"("contentSchema":{"$ref":"#/components/schemas/S"},)"
     R"("unevaluatedItems":{"$ref":"#/components/schemas/S"},)"
     R"("unevaluatedProperties":{"$ref":"#/components/schemas/S"},)"
     R"("dependentSchemas":{"a":{"$ref":"#/components/schemas/S"}}})",
     R"({"contains":{"$ref":"#/components/schemas/S"},)"
     R"("contentSchema":{"$ref":"#/components/schemas/S"},)"
     R"("unevaluatedItems":{"$ref":"#/components/schemas/S"},)"
     R"("unevaluatedProperties":{"$ref":"#/components/schemas/S"},)"
     R"("dependentSchemas":{"a":{"$ref":"#/components/schemas/S"}}})"},
    {"DependentRequiredInByteOrder", "3.1.0", R"({"dependentRequired":{"b":["y","x"],"a":["z"]}})",
     R"({"dependentRequired":{"a":["z"],"b":["x","y"]}})"},
    {"PropertiesInSourceOrder", "3.1.0",
     R"({"properties":{"z":{"type":"string"},"a":{"$ref":"#/components/schemas/T"}}})",
     R"({"properties":{"z":{"type":"string"},"a":{"$ref":"#/components/schemas/T"}}})"},
    // A component that only references another keeps the reference, as an "allOf" of one.
    {"AliasKeepsItsReference", "3.1.0", R"({"$ref":"#/components/schemas/T"})",
     R"({"allOf":[{"$ref":"#/components/schemas/T"}]})"},
    {"NamedExamplesInSourceOrder", "3.1.0", R"({"examples":{"b":1,"a":{"x":[true,null]}}})",
     R"({"examples":{"b":1,"a":{"x":[true,null]}}})"},
};

class WriterSchemaTest : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(WriterSchemaTest, WritesTheSchemaAsExpected) {
  SchemaCase const& row = GetParam();
  // For version "3.0.3" and schema {"enum":[1]} the text is
  // {"openapi":"3.0.3","info":{"title":"t","version":"1"},"paths":{},"components":{"schemas":{"S":{"enum":[1]},"T":{"type":"object"}}}};
  // "T" is there so that every "#/components/schemas/T" reference in a row resolves.
  std::string const document = std::string(R"({"openapi":")") + row.version +
                               R"(","info":{"title":"t","version":"1"},"paths":{},)"
                               R"("components":{"schemas":{"S":)" +
                               row.schema + R"(,"T":{"type":"object"}}}})";
  auto const result = read(document);
  std::string const written = rewrite(result.get(), row.options);
  // compactAt keeps the written key order, which is how rows such as RequiredInByteOrder and
  // PropertiesInSourceOrder check ordering.
  EXPECT_EQ(compactAt(written, "/components/schemas/S"), row.expected);
  // What was written reads back without issue.
  read(written);
}

// The row's name is used verbatim as the test name.
INSTANTIATE_TEST_SUITE_P(Schemas, WriterSchemaTest, ::testing::ValuesIn(kSchemaCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A nullable allOf schema with a nullable property, in 3.0: the first rewrite must already be a
// fixed point.
TEST(WriterSchema, NullableSurvivesTwoRoundTripsIn30) {
  auto const first =
      read(R"({"openapi":"3.0.3","info":{"title":"t","version":"1"},"paths":{},"components":)"
           R"({"schemas":{"T":{"type":"object"},"S":{"allOf":[{"$ref":"#/components/schemas/T"}],)"
           R"("nullable":true,"properties":{"p":{"type":"string","nullable":true}}}}}})");
  std::string const once = rewrite(first.get());
  auto const second = read(once);
  std::string const twice = rewrite(second.get());
  // Whole-document byte equality: reading and writing the first rewrite again changes nothing.
  EXPECT_EQ(once, twice);
  // The fixed point still carries both "nullable" flags, with the keys in source order.
  EXPECT_EQ(compactAt(twice, "/components/schemas/S"),
            R"({"allOf":[{"$ref":"#/components/schemas/T"}],"nullable":true,)"
            R"("properties":{"p":{"type":"string","nullable":true}}})");
}

}  // namespace
}  // namespace corvane::openapi
