/*
 * Checks SchemaDialectRegistry, which looks up the built-in JSON Schema draft dialects by URI. It
 * also checks two schema parts created through their owning Schema: Discriminator mapping and the
 * XML object.
 */
#include "corvane/openapi/schema_dialect.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/xml.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Drafts 4 to 7 are listed under http with a trailing '#', while the 2019-09 and 2020-12 drafts
// are under https without one.
TEST(SchemaDialectRegistry, FindsEachDraftByItsPublishedUri) {
  SchemaDialectRegistry const registry;
  std::pair<char const*, SchemaDialect const*> const known[] = {
      {"http://json-schema.org/draft-04/schema#", &SchemaDialect::Draft4},
      {"http://json-schema.org/draft-06/schema#", &SchemaDialect::Draft6},
      {"http://json-schema.org/draft-07/schema#", &SchemaDialect::Draft7},
      {"https://json-schema.org/draft/2019-09/schema", &SchemaDialect::Draft2019_09},
      {"https://json-schema.org/draft/2020-12/schema", &SchemaDialect::Draft2020_12},
  };
  for (auto const& [uri, dialect] : known) {
    SCOPED_TRACE(uri);
    EXPECT_TRUE(registry.has(uri));
    EXPECT_EQ(registry.get(uri), dialect);
  }
}

TEST(SchemaDialectRegistry, ComparesUrisExactly) {
  SchemaDialectRegistry const registry;
  // Each string either nearly matches a known URI (a '#' added or dropped, https for draft-07, an
  // upper-case scheme) or is empty, and none is found: lookup does no normalising.
  for (char const* uri :
       {"https://json-schema.org/draft/2020-12/schema#", "http://json-schema.org/draft-07/schema",
        "https://json-schema.org/draft-07/schema#", "HTTP://json-schema.org/draft-07/schema#",
        ""}) {
    SCOPED_TRACE(uri);
    EXPECT_FALSE(registry.has(uri));
    EXPECT_EQ(registry.get(uri), nullptr);
  }
}

// The registry answers with the static SchemaDialect members, so a pointer taken from one registry
// stays valid after that registry is destroyed and equals what another registry returns.
TEST(SchemaDialectRegistry, PointersOutliveTheRegistry) {
  SchemaDialect const* dialect = nullptr;
  {
    SchemaDialectRegistry const registry;
    dialect = registry.get("http://json-schema.org/draft-07/schema#");
  }
  SchemaDialectRegistry const another;
  EXPECT_EQ(another.get("http://json-schema.org/draft-07/schema#"), dialect);
  EXPECT_EQ(dialect->uri(), "http://json-schema.org/draft-07/schema#");
}

// Setting "dog" again replaces its value; keys sort by bytes, so "Cat" ('C' 0x43) comes before
// "dog" ('d' 0x64), and removing the absent "bird" does nothing.
TEST(Discriminator, MappingKeepsOneValuePerKeyInByteOrder) {
  Schema schema(nullptr);
  Discriminator* discriminator = schema.setDiscriminator("petType");
  discriminator->setMapping("dog", "#/components/schemas/Dog");
  discriminator->setMapping("Cat", "Cat");
  discriminator->setMapping("dog", "Dog");
  EXPECT_THAT(discriminator->mapping(), ElementsAre(Pair("Cat", "Cat"), Pair("dog", "Dog")));
  discriminator->removeMapping("bird");
  discriminator->removeMapping("Cat");
  EXPECT_THAT(discriminator->mapping(), ElementsAre(Pair("dog", "Dog")));
  discriminator->clearMapping();
  EXPECT_TRUE(discriminator->mapping().empty());
  EXPECT_EQ(discriminator->parent(), &schema);
  EXPECT_EQ(discriminator->nodeType(), NodeType::Discriminator);
}

TEST(XML, TextsAreSetAndRemoved) {
  Schema schema(nullptr);
  XML* xml = schema.setXml();
  // A new XML object has no texts set and both flags false.
  EXPECT_FALSE(xml->name() || xml->xmlNamespace() || xml->prefix());
  EXPECT_FALSE(xml->attribute() || xml->wrapped());
  xml->setName("pet");
  xml->setXmlNamespace("https://example.com/schema");
  xml->setWrapped(true);
  EXPECT_EQ(xml->name(), "pet");
  EXPECT_EQ(xml->xmlNamespace(), "https://example.com/schema");
  EXPECT_TRUE(xml->wrapped());
  xml->removeName();
  xml->removePrefix();  // absent: nothing happens
  EXPECT_FALSE(xml->name());
  EXPECT_EQ(xml->parent(), &schema);
}

}  // namespace
}  // namespace corvane::openapi
