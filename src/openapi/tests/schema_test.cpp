/*
 * Tests a Schema's general keywords: types, enum, default, named examples, the owned
 * discriminator, xml and external docs objects, and format and dialect pointers into shared
 * registries. Values given as JV are copied in, so later changes to the caller's value do not
 * show. Each owned object can be set once until it is removed. assertIs30 and assertIs31 find the
 * document from any depth: 3.0.3 and 3.0 pass the first, 3.1.0 passes the second, and 3.2.0, 2.0
 * and a schema without a document pass neither.
 */
#include "corvane/openapi/schema.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/xml.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Copies the type set into a vector so that ElementsAre can check its order.
std::vector<SchemaType> typesOf(Schema const& schema) {
  SchemaTypeSet const types = schema.types();
  return {types.begin(), types.end()};
}

// Keywords a schema does not use are answered from storage shared by all schemas: what one schema
// sets or removes must stay its own.
TEST(Schema, KeywordsOfOneSchemaStayItsOwn) {
  Schema first(nullptr);
  Schema const untouched(nullptr);
  first.setId("urn:first");
  first.setPattern("^a");
  first.setMaxItems(3);
  first.addAllOf();
  first.addDependentRequired("a", "b");
  jv::JV const one(1L);
  // setExample stores a copy of the value under the given name.
  first.setExample("one", &one);
  EXPECT_EQ(first.id(), "urn:first");
  EXPECT_EQ(first.pattern(), "^a");
  EXPECT_EQ(first.maxItems(), 3U);
  EXPECT_EQ(first.allOf().size(), 1U);
  EXPECT_TRUE(first.hasDependentRequired());
  EXPECT_EQ(first.examples().size(), 1U);
  // A schema that never set these keywords reads them as absent or empty.
  EXPECT_FALSE(untouched.id() || untouched.pattern() || untouched.maxItems());
  EXPECT_TRUE(untouched.allOf().empty() && untouched.examples().empty());
  EXPECT_FALSE(untouched.hasDependentRequired());

  // Removing keywords that were never set is harmless and leaves first untouched.
  Schema fresh(nullptr);
  fresh.removePattern();
  fresh.removeId();
  fresh.clearExamples();
  fresh.removeExclusiveMinimum();
  EXPECT_FALSE(fresh.pattern() || fresh.id());
  EXPECT_EQ(fresh.exclusiveMinimum().index(), 0U);
  EXPECT_EQ(first.pattern(), "^a");
}

TEST(Schema, StartsEmpty) {
  Schema const schema(nullptr);
  EXPECT_EQ(schema.nodeType(), NodeType::Schema);
  EXPECT_TRUE(schema.types().empty());
  // None of the types in allSchemaTypes is reported.
  for (SchemaType const type : allSchemaTypes) EXPECT_FALSE(schema.hasType(type));
  EXPECT_TRUE(schema.enums().empty());
  EXPECT_FALSE(schema.deprecated() || schema.readOnly() || schema.writeOnly());
  EXPECT_EQ(schema.defaultValue(), nullptr);
  EXPECT_EQ(schema.format(), nullptr);
  EXPECT_EQ(schema.dialect(), nullptr);
}

TEST(Schema, TypesByNameKeepOrderAndRefuseUnknownNames) {
  Schema schema(nullptr);
  schema.addType("string");
  schema.addType(SchemaType::Null);
  // The repeated name is ignored, and types keep the order in which they were first added.
  schema.addType("string");
  EXPECT_THAT(typesOf(schema), ElementsAre(SchemaType::String, SchemaType::Null));
  // Names are case sensitive: Integer is refused with invalid_argument, and the set is unchanged.
  EXPECT_THAT([&schema] { schema.addType("Integer"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Invalid schema type: Integer")));
  EXPECT_THAT(typesOf(schema), ElementsAre(SchemaType::String, SchemaType::Null));
  // removeTypeAt removes by position, not by type.
  schema.removeTypeAt(0);
  EXPECT_THAT(typesOf(schema), ElementsAre(SchemaType::Null));
  schema.clearTypes();
  EXPECT_TRUE(schema.types().empty());
}

TEST(Schema, EnumKeepsEveryValueInOrder) {
  Schema schema(nullptr);
  schema.addEnum("red");
  // Enum values are not deduplicated, so both reds are kept.
  schema.addEnum(std::string("red"));
  schema.addEnum(3);
  schema.addEnum(2.5);
  schema.addEnum(true);
  schema.addEnum(nullptr);
  ASSERT_EQ(schema.enums().size(), 6u);
  EXPECT_EQ(schema.enums()[1]->stringValue(), "red");
  EXPECT_TRUE(schema.enums()[5]->isNull());

  jv::JV const three(3.0);  // numbers compare by value: 3 equals 3.0
  jv::JV const blue("blue");
  EXPECT_TRUE(schema.hasEnumValue(&three));
  // A value that is not among the entries is not found.
  EXPECT_FALSE(schema.hasEnumValue(&blue));

  schema.removeEnum(0);
  EXPECT_EQ(schema.enums().size(), 5u);
  schema.clearEnums();
  // After clearing, the match found earlier is gone.
  EXPECT_FALSE(schema.hasEnumValue(&three));
}

TEST(Schema, EnumAndDefaultStoreCopies) {
  Schema schema(nullptr);
  jv::JV value(jv::JV::Object);
  value.setStringProperty("name", std::string("first"));
  schema.addEnum(&value);
  schema.setDefaultValue(&value);
  // Changing the caller's object afterwards does not reach the stored copies.
  value.setStringProperty("name", std::string("changed"));
  EXPECT_EQ(schema.enums()[0]->stringPropertyValue("name"), "first");
  EXPECT_EQ(schema.defaultValue()->stringPropertyValue("name"), "first");

  jv::JV const replacement(7);
  // Setting the default again replaces the old value.
  schema.setDefaultValue(&replacement);
  EXPECT_TRUE(schema.defaultValue()->equal(&replacement));
  schema.removeDefaultValue();
  EXPECT_EQ(schema.defaultValue(), nullptr);
}

TEST(Schema, NamedExamples) {
  Schema schema(nullptr);
  // addExample creates an empty value for the caller to fill in, and it throws for a name already
  // used.
  jv::JV* first = schema.addExample("small");
  first->setString("one");
  EXPECT_THAT([&schema] { schema.addExample("small"); },
              ThrowsMessage<std::runtime_error>(StrEq("Example already exists")));
  EXPECT_EQ(schema.example("small")->stringValue(), "one");

  jv::JV const other("two");
  // Unlike addExample, setExample overwrites an existing name or creates a new one.
  schema.setExample("small", &other);
  EXPECT_EQ(schema.example("small")->stringValue(), "two");
  schema.setExample("large", &other);
  EXPECT_EQ(schema.examples().size(), 2u);
  // Removing an unknown name does nothing.
  schema.removeExample("missing");
  schema.removeExample("small");
  EXPECT_EQ(schema.example("small"), nullptr);
  schema.clearExamples();
  EXPECT_TRUE(schema.examples().empty());
}

TEST(Schema, OwnedObjectsAreSetOnce) {
  Schema schema(nullptr);
  Discriminator* discriminator = schema.setDiscriminator("kind");
  // A second set throws, and the first object stays.
  EXPECT_THAT([&schema] { schema.setDiscriminator("other"); },
              ThrowsMessage<std::runtime_error>(StrEq("Discriminator already set")));
  EXPECT_EQ(schema.discriminator(), discriminator);
  EXPECT_EQ(discriminator->propertyName(), "kind");

  schema.setXml();
  EXPECT_THAT([&schema] { schema.setXml(); },
              ThrowsMessage<std::runtime_error>(StrEq("XML already set")));

  // External docs follow the same set-once rule.
  ExternalDocumentation* docs = schema.addExternalDocs("https://example.com/a");
  EXPECT_THAT([&schema] { schema.addExternalDocs("https://example.com/b"); },
              ThrowsMessage<std::runtime_error>(StrEq("ExternalDocs already set")));
  EXPECT_EQ(schema.externalDocs()->url(), "https://example.com/a");
  // The owned object's parent is the schema.
  EXPECT_EQ(docs->parent(), &schema);

  schema.removeDiscriminator();
  schema.removeXml();
  schema.removeExternalDocs();
  schema.removeExternalDocs();  // absent: nothing happens
  EXPECT_EQ(schema.discriminator(), nullptr);
  // After removal the object can be set again.
  EXPECT_NE(schema.setDiscriminator("again"), nullptr);
}

TEST(Schema, FormatAndDialectPointAtSharedObjects) {
  SchemaFormatRegistry registry;
  registry.add("currency", SchemaType::String);
  SchemaDialectRegistry const dialects;
  Schema schema(nullptr);
  // The schema stores the registry's pointer; the registry is declared first, so it outlives the
  // schema.
  schema.setFormat(registry.get("currency"));
  schema.setDialect(dialects.get("https://json-schema.org/draft/2020-12/schema"));
  EXPECT_EQ(schema.format()->name(), "currency");
  // A known dialect URI answers the static built-in object.
  EXPECT_EQ(schema.dialect(), &SchemaDialect::Draft2020_12);
  schema.removeFormat();
  schema.removeDialect();
  EXPECT_EQ(schema.format(), nullptr);
  EXPECT_EQ(schema.dialect(), nullptr);
}

// One document version and whether each version check should pass for it.
struct VersionCase {
  char const* name;
  char const* version;
  bool is30;
  bool is31;
};

constexpr VersionCase kVersionCases[] = {
    {"Patch30", "3.0.3", true, false}, {"Plain31", "3.1.0", false, true},
    {"Bare30", "3.0", true, false},    {"Newer32", "3.2.0", false, false},
    {"Swagger2", "2.0", false, false},
};

class SchemaVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(SchemaVersionTest, ChecksTheDocumentVersion) {
  SchemaInDocument setting(GetParam().version);
  // The check works at any depth below the document root.
  Schema const* nested = setting.schema.addProperty("a")->setItems();
  // The top-level schema and the nested items schema must give the same answers.
  for (Schema const* schema : {static_cast<Schema const*>(&setting.schema), nested}) {
    if (GetParam().is30) {
      EXPECT_NO_THROW(schema->assertIs30());
    } else {
      EXPECT_THAT([schema] { schema->assertIs30(); },
                  ThrowsMessage<std::runtime_error>(
                      StrEq("This operation is only supported in OpenAPI 3.0")));
    }
    if (GetParam().is31) {
      EXPECT_NO_THROW(schema->assertIs31());
    } else {
      EXPECT_THAT([schema] { schema->assertIs31(); },
                  ThrowsMessage<std::runtime_error>(
                      StrEq("This operation is only supported in OpenAPI 3.1")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, SchemaVersionTest, ::testing::ValuesIn(kVersionCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Schema, OutsideADocumentNoVersionIsSupported) {
  Schema const schema(nullptr);
  // Without a document there is no version, so both checks throw runtime_error.
  EXPECT_THROW(schema.assertIs30(), std::runtime_error);
  EXPECT_THROW(schema.assertIs31(), std::runtime_error);
}

}  // namespace
}  // namespace corvane::openapi
