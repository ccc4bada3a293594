/*
 * Tests how the OpenAPI reader turns component schemas into the Schema model. Each test wraps a
 * JSON object of named schemas in a minimal document through readSchemas, reads it, then looks up
 * the results with component and checks the model and the collected issues. Issues are compared
 * either as bare messages or as issueLines, which add the source position. Several tests rely on a
 * stopping failure ending the components section, so names after it come back null. Others rely on
 * references being resolved after reading, so that cycles, aliases and response schemas point at
 * the very same Schema objects.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_constraints.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/xml.h"
#include "reader_test_support.h"

namespace corvane::openapi {
namespace {

using reader_test::issueLines;
using reader_test::readJson;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A document of `version` whose component schemas are `schemas` (a JSON object text).
std::unique_ptr<OpenAPIReadResult> readSchemas(std::string const& schemas,
                                               char const* version = "3.1.0") {
  return readJson(std::string(R"({"openapi": ")") + version + R"(", "components": {"schemas": )" +
                  schemas + "}}");
}

// Dereferences result.openapi and components() unchecked, so it needs a read that produced both.
// The tests expect null for a name that was never read.
Schema const* component(OpenAPIReadResult const& result, char const* name) {
  return result.openapi->components()->schema(name);
}

// Drops positions, for tests that care only about the wording and order of the issues.
std::vector<std::string> messages(OpenAPIReadResult const& result) {
  std::vector<std::string> texts;
  for (Issue const& issue : result.issues) texts.push_back(issue.message);
  return texts;
}

// Turns each stored SchemaType back into its text, in the order types() holds them, so that rows
// can list the expected types as plain strings.
std::vector<std::string> typeNames(Schema const* schema) {
  std::vector<std::string> names;
  for (SchemaType type : schema->types()) names.emplace_back(schemaTypeToString(type));
  return names;
}

// true reads as a schema without a not, and false as one whose not is the truthy empty schema. A
// number is an issue and is not stored as a schema.
TEST(ReadSchema, BooleanSchemasAreEmptyOrAnEmptyNot) {
  auto const result = readSchemas(R"({"T": true, "F": false, "N": 5})");
  EXPECT_EQ(component(*result, "T")->notSchemaNode(), nullptr);
  ASSERT_NE(component(*result, "F")->notSchema(), nullptr);
  EXPECT_TRUE(component(*result, "F")->notSchema()->isTruthy());
  // The position is that of the true literal: the braces open at column 48, so in {"T": true the
  // value begins at column 54.
  EXPECT_EQ(result->nodePos(component(*result, "T")), (Pos{1, 54}));
  // N was never stored as a schema node, so the result has no position for it.
  EXPECT_EQ(result->nodePos(component(*result, "N")), Pos::invalid());
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Schema must be an object or boolean for 'N' at (1, 77)"));
}

TEST(ReadSchema, TypesKeepTheirOrderWithNullableLast) {
  // Each row gives a schema, the types expected in stored order, and the issue count. A non-string
  // item in a type list is one issue and is skipped, while the rest keep their order.
  struct Row {
    char const* schema;
    std::vector<std::string> types;
    std::size_t issues;
  };
  // nullable: true appends null after the written type. With no type written, it adds nothing.
  Row const rows[] = {
      {R"({"type": ["string", "null"]})", {"string", "null"}, 0},
      {R"({"type": "string", "nullable": true})", {"string", "null"}, 0},
      {R"({"nullable": true})", {}, 0},
      {R"({"type": ["string", 5, "integer"]})", {"string", "integer"}, 1},
      {R"({"type": 5})", {}, 1},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.schema);
    auto const result = readSchemas(std::string(R"({"S": )") + row.schema + "}");
    EXPECT_EQ(typeNames(component(*result, "S")), row.types);
    EXPECT_EQ(result->issues.size(), row.issues);
  }
}

// "nullable" names no type of its own: alone it must not become "type": "null", which only null
// satisfies; the model keeps it as written, in either version.
TEST(ReadSchema, NullableIsKeptAsWrittenAndAloneAddsNoType) {
  // nullable is the flag as the model stores it. It is false in the third row, where null already
  // stands in the type list, and true where nullable: true sits beside a single type or beside
  // none.
  struct Row {
    char const* schema;
    bool nullable;
    std::vector<std::string> types;
  };
  Row const rows[] = {
      {R"({"nullable": true, "oneOf": [{"type": "string"}]})", true, {}},
      {R"({"type": "string", "nullable": true})", true, {"string", "null"}},
      {R"({"type": ["string", "null"], "nullable": true})", false, {"string", "null"}},
      {R"({"type": "string", "nullable": false})", false, {"string"}},
      {R"({"type": "string"})", false, {"string"}},
  };
  // Every row is read under both versions with the same expectations and with no issues.
  for (char const* version : {"3.0.3", "3.1.0"}) {
    for (Row const& row : rows) {
      SCOPED_TRACE(std::string(version) + " " + row.schema);
      auto const result = readSchemas(std::string(R"({"S": )") + row.schema + "}", version);
      Schema const* schema = component(*result, "S");
      EXPECT_EQ(schema->nullable(), row.nullable);
      EXPECT_EQ(typeNames(schema), row.types);
      // isNullable must hold wherever the stored flag does. Written as an or, this check asserts
      // nothing for rows whose flag is false.
      EXPECT_TRUE(isNullable(schema) || !row.nullable);
      EXPECT_THAT(result->issues, IsEmpty());
    }
  }
}

// An empty enum accepts nothing: it is kept, and the schema counts as falsy.
TEST(ReadSchema, AnEmptyEnumIsKeptAndAcceptsNothing) {
  // T shows that a type beside an empty enum still accepts nothing. V, with one value, is neither
  // an empty enum nor falsy.
  auto const result = readSchemas(R"({"E": {"enum": []}, "T": {"type": "string", "enum": []},
    "V": {"enum": [1]}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* empty = component(*result, "E");
  EXPECT_TRUE(empty->hasEmptyEnum());
  EXPECT_TRUE(empty->isFalsy());
  EXPECT_FALSE(empty->isTruthy());
  EXPECT_TRUE(component(*result, "T")->isFalsy());
  EXPECT_FALSE(component(*result, "V")->hasEmptyEnum());
  EXPECT_FALSE(component(*result, "V")->isFalsy());
}

// The issue sits at the opening quote of "text", column 63. B follows the failure and is never
// read, so component returns null for it.
TEST(ReadSchema, AnUnknownTypeNameStopsTheComponentsAtThatName) {
  auto const result = readSchemas(R"({"A": {"type": "text"}, "B": {}})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Invalid schema type: text at (1, 63)"));
  EXPECT_EQ(component(*result, "B"), nullptr);
}

TEST(ReadSchema, ConstIsA31KeywordStoredAsAOneValueEnum) {
  // In 3.0.3 const is rejected first, then its clash with enum is reported, and no enum value is
  // stored at all.
  auto const in30 = readSchemas(R"({"S": {"const": 1, "enum": [1, 2]}})", "3.0.3");
  EXPECT_THAT(messages(*in30), ElementsAre("const keyword is only supported in OpenAPI 3.1",
                                           "const and enum keywords are mutually exclusive"));
  EXPECT_THAT(component(*in30, "S")->enums(), IsEmpty());

  // In 3.1 the clash is the only issue, and S keeps one value rather than enum's two, so const is
  // what is stored. A null const is still stored as a value. A string for enum leaves enums empty
  // without adding an issue.
  auto const in31 = readSchemas(R"({"S": {"const": 1, "enum": [1, 2]}, "N": {"const": null},
    "E": {"enum": "x"}})");
  EXPECT_THAT(messages(*in31), ElementsAre("const and enum keywords are mutually exclusive"));
  ASSERT_EQ(component(*in31, "S")->enums().size(), 1u);
  EXPECT_TRUE(component(*in31, "N")->enums().at(0)->isNull());
  EXPECT_THAT(component(*in31, "E")->enums(), IsEmpty());
}

// 3.0 wants exclusiveMinimum as a boolean flag beside minimum, and 3.1 wants it as a number of its
// own. Each wrong kind is one issue.
TEST(ReadSchema, ExclusiveBoundsFollowTheDocumentVersion) {
  auto const in30 = readSchemas(R"({"S": {"minimum": 1, "exclusiveMinimum": 5}})", "3.0.3");
  EXPECT_THAT(messages(*in30), ElementsAre("Expected boolean value"));
  auto const in31 = readSchemas(R"({"S": {"exclusiveMinimum": true}})");
  EXPECT_THAT(messages(*in31), ElementsAre("Expected numeric value"));
  // The rejected flag leaves the variant at its first alternative.
  EXPECT_EQ(component(*in31, "S")->exclusiveMinimum().index(), 0u);
}

TEST(ReadSchema, AnOlderStyleExclusiveFlagIn31MakesTheBoundExclusive) {
  // A 3.1 document may still write the boolean form. effectiveMinimum pairs the bound with whether
  // it is exclusive, here 0 and true. The false flag on maximum leaves that bound inclusive.
  auto const result = readSchemas(R"({"S": {"minimum": 0, "exclusiveMinimum": true,
    "maximum": 9, "exclusiveMaximum": false}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* schema = component(*result, "S");
  auto const minimum = schema->effectiveMinimum();
  ASSERT_TRUE(minimum.has_value());
  EXPECT_EQ(minimum->first.toLong(), 0);
  EXPECT_TRUE(minimum->second);
  EXPECT_FALSE(schema->effectiveMaximum()->second);
}

TEST(ReadSchema, NegativeCountsAreIssuesAndNothingIsStored) {
  // Each negative count is reported at its value, minLength's -1 at column 68, and is left unset.
  // The 2.0 for minProperties fails a cast that is reported at S's own object, column 54.
  // maxContains, at the largest 64-bit unsigned value, is stored as written.
  auto const result = readSchemas(R"({"S": {"minLength": -1, "maxItems": -3, "maxLength": 4,
    "minProperties": 2.0, "maxContains": 18446744073709551615}})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("minLength must be a non-negative integer at (1, 68)",
                          "maxItems must be a non-negative integer at (1, 84)",
                          "Cannot cast double to long at (1, 54)"));
  Schema const* schema = component(*result, "S");
  EXPECT_EQ(schema->minLength(), std::nullopt);
  EXPECT_EQ(schema->maxItems(), std::nullopt);
  EXPECT_EQ(schema->maxLength(), 4u);
  EXPECT_EQ(schema->maxContains(), 18446744073709551615u);
}

TEST(ReadSchema, UnknownFormatsAreIssuesAndTheRestIsRead) {
  // An unknown format is reported at its value, column 65. It does not stop the schema: format()
  // stays null while the title after it is still read.
  auto const result = readSchemas(R"({"S": {"format": "foo", "title": "t"}})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Unknown format: foo at (1, 65)"));
  EXPECT_EQ(component(*result, "S")->format(), nullptr);
  EXPECT_EQ(component(*result, "S")->title(), "t");
}

TEST(ReadSchema, DialectsAndDefinitions) {
  // The 2020-12 URI maps to a known dialect object, and the unknown one is only an issue. With
  // both keywords present, the pair is one issue and $defs supplies the two definitions. Both the
  // JSON pointer and the property mapping are recorded under the name definitions, even though the
  // text used $defs.
  auto const result = readSchemas(R"({"S": {
    "$schema": "https://json-schema.org/draft/2020-12/schema",
    "$defs": {"b": {"type": "string"}, "a": {"$ref": "#/components/schemas/T"}},
    "definitions": 5},
    "T": {"$schema": "https://example.com/mine"}})");
  EXPECT_THAT(messages(*result), ElementsAre("definitions and $defs are mutually exclusive",
                                             "Unknown schema dialect: https://example.com/mine"));
  Schema const* schema = component(*result, "S");
  EXPECT_EQ(schema->dialect(), &SchemaDialect::Draft2020_12);
  ASSERT_EQ(schema->definitions().size(), 2u);
  // A definition that is a reference keeps it as its first "allOf" entry.
  EXPECT_EQ(schema->definition("a")->allOf(0), component(*result, "T"));
  EXPECT_NE(result->jsonPointer(schema, "definitions"), std::nullopt);
  EXPECT_NE(result->propertyMappings.find({schema, "definitions"}), result->propertyMappings.end());
}

TEST(ReadSchema, ObjectKeywords) {
  // required comes back sorted, without the duplicate or the number. properties iterates in name
  // order. A false additionalProperties reads as a schema with a not. An array given for items
  // still leaves items a schema node after its issue.
  auto const result = readSchemas(R"({"S": {
    "required": ["b", "a", 1, "a"],
    "properties": {"z": {}, "a": {"type": "integer"}},
    "additionalProperties": false,
    "dependentRequired": {"a": ["b", 2], "c": "d"},
    "items": [{}]}})");
  Schema const* schema = component(*result, "S");
  EXPECT_THAT(schema->required(), ElementsAre("a", "b"));
  std::vector<std::string> names;
  for (auto const& [name, place] : schema->properties()) names.push_back(name);
  EXPECT_THAT(names, ElementsAre("a", "z"));
  EXPECT_TRUE(schema->additionalProperties()->notSchema() != nullptr);
  EXPECT_TRUE(schema->isDependentRequired("a", "b"));
  ASSERT_NE(schema->items(), nullptr);
  EXPECT_THAT(messages(*result), ElementsAre("Schema must be an object or boolean for 'items'",
                                             "Expected string value", "Expected array value"));
}

TEST(ReadSchema, GuardedObjectsRecordOneIssueEach) {
  // Each nested object with bad members adds one issue per bad member. S's discriminator lacks
  // propertyName and is dropped entirely, while xml and externalDocs keep their good members. D's
  // mapping keeps only its string entries.
  auto const result = readSchemas(R"({"S": {
    "discriminator": {"mapping": {"a": "A"}},
    "xml": {"name": 5, "wrapped": true},
    "externalDocs": {"url": "https://d", "description": 1}},
    "D": {"discriminator": {"propertyName": "kind", "mapping": {"a": "A", "b": 2, "c": "C"}}}})");
  EXPECT_THAT(messages(*result), ElementsAre("A string value is expected for 'b'.",
                                             "Required property 'propertyName' is missing.",
                                             "A string value is expected for 'name'.",
                                             "A string value is expected for 'description'."));
  Schema const* schema = component(*result, "S");
  EXPECT_EQ(schema->discriminator(), nullptr);
  EXPECT_TRUE(schema->xml()->wrapped());
  EXPECT_EQ(schema->externalDocs()->url(), "https://d");
  EXPECT_THAT(component(*result, "D")->discriminator()->mapping(),
              ElementsAre(std::pair<std::string const, std::string>{"a", "A"},
                          std::pair<std::string const, std::string>{"c", "C"}));
}

TEST(ReadSchema, StoppingFailuresEndTheComponentsWhereTheyHappen) {
  // A wrong kind for maximum is reported at A's own object, column 54, and stops the reading. A
  // keeps the title read before it, and B is never read.
  auto const result = readSchemas(R"({"A": {"title": "a", "maximum": "9"}, "B": {}})");
  EXPECT_THAT(issueLines(*result),
              ElementsAre("A numeric value is expected for 'maximum'. at (1, 54)"));
  EXPECT_EQ(component(*result, "A")->title(), "a");
  EXPECT_EQ(component(*result, "B"), nullptr);
}

TEST(ReadSchema, ExamplesAndTheSingleExampleAreKept) {
  // In 3.0.3 the reader keeps example as one value and examples as an object of named examples. A
  // string given for Z's examples is one issue.
  auto const result = readSchemas(R"({"S": {"example": {"id": 1}, "examples": {"b": 2, "a": 1}},
    "Z": {"examples": "x"}})",
                                  "3.0.3");
  Schema const* schema = component(*result, "S");
  ASSERT_NE(schema->singleExample(), nullptr);
  EXPECT_EQ(schema->singleExample()->property("id")->numberValue().toLong(), 1);
  EXPECT_EQ(schema->examples().size(), 2u);
  EXPECT_THAT(messages(*result), ElementsAre("An object value is expected for 'examples'."));
}

// JSON Schema's array form (the one 3.1 documents use) keeps its values in order, and the
// components after it are still read.
TEST(ReadSchema, ExamplesAsAnArrayKeepTheirValuesInOrder) {
  // The array form fills exampleValues, including the nested object, and leaves examples empty.
  // The empty array in B raises nothing.
  auto const result = readSchemas(R"({"A": {"type": "integer", "examples": [3, 1, {"a": null}]},
    "B": {"examples": []}, "Z": {}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* schema = component(*result, "A");
  ASSERT_EQ(schema->exampleValues().size(), 3u);
  EXPECT_EQ(schema->exampleValues()[0]->numberValue().toLong(), 3);
  EXPECT_EQ(schema->exampleValues()[1]->numberValue().toLong(), 1);
  EXPECT_TRUE(schema->exampleValues()[2]->isObject());
  EXPECT_THAT(schema->examples(), IsEmpty());
  EXPECT_NE(component(*result, "Z"), nullptr);
}

// Past 64 bits a count cannot be held; the reader says so rather than naming the number's kind.
TEST(ReadSchema, ACountTooLargeForTheModelIsNamedAsSuch) {
  auto const result = readJson(R"({"openapi": "3.1.0", "components": {"schemas": {
    "S": {"minLength": 123456789012345678901234567890, "maxItems": 18446744073709551615}}}})");
  EXPECT_THAT(issueLines(*result), ElementsAre("Value too large for minLength at (2, 24)"));
  EXPECT_EQ(result->openapi->components()->schema("S")->maxItems(), 18446744073709551615ul);
}

TEST(ReadSchema, ExtensionsAreKeptAndUnknownMembersDropped) {
  // Only the x- member becomes an extension. foo is dropped without an issue, and $id and $anchor
  // are read into fields of their own.
  auto const result = readSchemas(R"({"S": {"x-a": 1, "foo": 2, "$id": "urn:x", "$anchor": "a"}})");
  Schema const* schema = component(*result, "S");
  EXPECT_EQ(schema->extensions().size(), 1u);
  EXPECT_EQ(schema->id(), "urn:x");
  EXPECT_EQ(schema->anchor(), "a");
  EXPECT_THAT(result->issues, IsEmpty());
}

TEST(ReadSchemaReferences, SchemasReferencingEachOtherInACycleReadWithoutIssue) {
  // References resolve to the target Schema objects themselves, so a two-schema cycle and a
  // self-reference can be compared by pointer.
  auto const result = readSchemas(R"({
    "A": {"properties": {"b": {"$ref": "#/components/schemas/B"}}},
    "B": {"items": {"$ref": "#/components/schemas/A"}},
    "Self": {"items": {"$ref": "#/components/schemas/Self"}}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* a = component(*result, "A");
  Schema const* b = component(*result, "B");
  EXPECT_EQ(a->property("b"), b);
  EXPECT_EQ(b->items(), a);
  EXPECT_EQ(component(*result, "Self")->items(), component(*result, "Self"));
}

TEST(ReadSchemaReferences, MissingTargetsAreReportedOnceThenByTextInByteOrder) {
  auto const result = readJson(R"({"openapi": "3.1.0",
  "components": {"schemas": {
    "A": {"properties": {"z": {"$ref": "#/components/schemas/Missing"},
                         "y": {"$ref": "#/components/schemas/A/properties/z"}}},
    "B": {"items": {"$ref": "#/components/schemas/Missing"}}}},
  "paths": {"/p": {"get": {"responses": {"200": {"description": "d",
    "content": {"application/json": {"schema": {"$ref": "#/components/schemas/A"}}}}}}}}})");
  // Each is located at its "$ref" object; a pointer to a place that is itself a missing reference
  // finds nothing either.
  EXPECT_THAT(issueLines(*result),
              ElementsAre("Unresolved references found",
                          "Unresolved reference: #/components/schemas/A/properties/z at (4, 31)",
                          "Unresolved reference: #/components/schemas/Missing at (3, 31)",
                          "Unresolved reference: #/components/schemas/Missing at (5, 20)"));
  Schema const* a = component(*result, "A");
  // An unresolved property stays a Reference without a target node.
  auto const* dangling = dynamic_cast<Reference const*>(a->properties().at("z").get());
  ASSERT_NE(dangling, nullptr);
  EXPECT_EQ(dangling->node(), nullptr);
  // An unresolved items, by contrast, reads as null.
  EXPECT_EQ(component(*result, "B")->items(), nullptr);
  MediaType const* json = result->openapi->paths()
                              ->item("/p")
                              ->operation(HttpMethod::GET)
                              ->responses()
                              ->response("200")
                              ->mediaType("application/json");
  // The response schema, reached through paths, is the very A object from the components.
  EXPECT_EQ(json->schema(), a);
}

TEST(ReadSchemaReferences, AComponentThatIsAnAliasKeepsItsReferenceAsAllOf) {
  // A component that is a $ref with siblings becomes a schema of its own, with the target as its
  // only allOf entry and the siblings kept on it. The ~1 in the pointer is JSON Pointer's escape
  // for a slash, so Escaped finds a/b.
  auto const result = readSchemas(R"({
    "PetList": {"$ref": "#/components/schemas/Pets", "description": "alias"},
    "Pets": {"type": "array"},
    "Escaped": {"$ref": "#/components/schemas/a~1b"},
    "a/b": {"type": "string"}})");
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* alias = component(*result, "PetList");
  ASSERT_EQ(alias->allOf().size(), 1u);
  EXPECT_EQ(alias->allOf(0), component(*result, "Pets"));
  EXPECT_EQ(alias->description(), "alias");
  EXPECT_EQ(component(*result, "Escaped")->allOf(0), component(*result, "a/b"));
}

// In 3.1 the keywords next to a nested "$ref" apply too, so they are kept on an alias schema; a
// bare "$ref" stays a reference, and 3.0 ignores the siblings.
TEST(ReadSchemaReferences, ANested31ReferenceWithSiblingsKeepsThemOnAnAlias) {
  char const* const schemas = R"({
    "Pet": {"properties": {
      "owner": {"$ref": "#/components/schemas/Owner", "description": "who", "title": "T",
                "default": {}, "deprecated": true, "x-note": 1},
      "friend": {"$ref": "#/components/schemas/Owner"}},
      "anyOf": [{"$ref": "#/components/schemas/Owner", "description": "listed"}]},
    "Owner": {"type": "object"}})";
  auto const result = readSchemas(schemas);
  EXPECT_THAT(result->issues, IsEmpty());
  Schema const* pet = component(*result, "Pet");
  Schema const* owner = component(*result, "Owner");
  // owner has siblings, so in 3.1 it is a new schema, distinct from Owner.
  Schema const* alias = pet->property("owner");
  ASSERT_NE(alias, owner);
  ASSERT_EQ(alias->allOf().size(), 1u);
  EXPECT_EQ(alias->allOf(0), owner);
  EXPECT_EQ(alias->description(), "who");
  EXPECT_EQ(alias->title(), "T");
  EXPECT_NE(alias->defaultValue(), nullptr);
  EXPECT_TRUE(alias->deprecated());
  EXPECT_EQ(alias->extensions().size(), 1u);
  // friend is a bare $ref, so it stays a Reference.
  EXPECT_NE(dynamic_cast<Reference const*>(pet->properties().at("friend").get()), nullptr);
  // The same aliasing applies to items of a composition list such as anyOf.
  EXPECT_EQ(pet->anyOf(0)->description(), "listed");
  EXPECT_EQ(pet->anyOf(0)->allOf(0), owner);

  // Read as 3.0.3, owner stays a Reference that resolves straight to Owner. The siblings are
  // neither stored nor reported.
  auto const older = readSchemas(schemas, "3.0.3");
  EXPECT_THAT(older->issues, IsEmpty());
  Schema const* olderPet = component(*older, "Pet");
  EXPECT_NE(dynamic_cast<Reference const*>(olderPet->properties().at("owner").get()), nullptr);
  EXPECT_EQ(olderPet->property("owner"), component(*older, "Owner"));
}

// The stop leaves "Z" unread, so the reference waiting for it stays unresolved and ends detached.
TEST(ReadSchemaReferences, AStoppedComponentsSectionLeavesNoReferenceToThePlaceholder) {
  // properties given as an array stops the components before Z, so the items reference waits for a
  // schema that is never read.
  auto const result = readSchemas(R"({"A": {"items": {"$ref": "#/components/schemas/Z"},
    "properties": [1]}, "Z": {}})");
  EXPECT_THAT(messages(*result), ElementsAre("An object value is expected for 'properties'.",
                                             "Unresolved references found",
                                             "Unresolved reference: #/components/schemas/Z"));
  // itemsNode shows the raw Reference, which ends with no node to point at.
  auto const* reference = dynamic_cast<Reference const*>(component(*result, "A")->itemsNode());
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->node(), nullptr);
}

}  // namespace
}  // namespace corvane::openapi
