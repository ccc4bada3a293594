/*
 * Tests the format registry. Every registry answers the same shared built-in format objects by
 * exact name. Formats added with add, or read by fromJV from a configuration array, belong only to
 * the registry that added them. A duplicate name is accepted only when it redeclares a built-in
 * with that built-in's own type; any other duplicate throws with the name in the message. fromJV
 * reads entries in order and stops at the first bad one, so earlier entries stay registered, and
 * its JVError points at the node it refused.
 */
#include "corvane/openapi/schema_format.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// One expected built-in: the exact name the registry must answer and the schema type its format
// carries.
struct BuiltinCase {
  char const* name;
  SchemaType type;
};

// The loop in the next test checks every row, so a built-in missing from this table goes untested.
// Only int32 and int64 are Integer, and only float and double are Number; all the others are
// String.
constexpr BuiltinCase kBuiltins[] = {
    {"date", SchemaType::String},         {"date-time", SchemaType::String},
    {"time", SchemaType::String},         {"duration", SchemaType::String},
    {"email", SchemaType::String},        {"idn-email", SchemaType::String},
    {"hostname", SchemaType::String},     {"idn-hostname", SchemaType::String},
    {"ipv4", SchemaType::String},         {"ipv6", SchemaType::String},
    {"uri", SchemaType::String},          {"uri-reference", SchemaType::String},
    {"iri", SchemaType::String},          {"iri-reference", SchemaType::String},
    {"uri-template", SchemaType::String}, {"uuid", SchemaType::String},
    {"json-pointer", SchemaType::String}, {"relative-json-pointer", SchemaType::String},
    {"regex", SchemaType::String},        {"int32", SchemaType::Integer},
    {"int64", SchemaType::Integer},       {"float", SchemaType::Number},
    {"double", SchemaType::Number},       {"password", SchemaType::String},
    {"byte", SchemaType::String},         {"binary", SchemaType::String},
};

TEST(SchemaFormatRegistry, KnowsEveryBuiltinWithItsType) {
  SchemaFormatRegistry const registry;
  for (auto const& builtin : kBuiltins) {
    // Without the trace, a failure inside the loop would not say which entry caused it.
    SCOPED_TRACE(builtin.name);
    SchemaFormat const* format = registry.get(builtin.name);
    // ASSERT ends the test before the null pointer would be dereferenced below.
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->name(), builtin.name);
    EXPECT_EQ(format->type(), builtin.type);
  }
  // The registry answers the static built-in objects themselves, so callers can compare format
  // pointers by identity.
  EXPECT_EQ(registry.get("date-time"), &SchemaFormat::DateTime);
  EXPECT_EQ(registry.get("byte"), &SchemaFormat::Byte);
}

TEST(SchemaFormatRegistry, NamesMatchExactly) {
  SchemaFormatRegistry const registry;
  // These are near misses: an underscore for a hyphen, other letter case, a prefix of int32, an
  // empty name and a trailing space. None is found, so lookups do no normalising.
  for (char const* name : {"date_time", "Date-Time", "int", "", "uuid "}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(registry.get(name), nullptr);
    EXPECT_FALSE(registry.has(name));
  }
}

TEST(SchemaFormatRegistry, CustomFormatsBelongToTheirRegistry) {
  SchemaFormatRegistry first;
  first.add("currency", SchemaType::String);
  SchemaFormat const* currency = first.get("currency");
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->type(), SchemaType::String);
  // Adding a custom name a second time throws runtime_error, and the message names the duplicate.
  EXPECT_THAT([&first] { first.add("currency", SchemaType::String); },
              ThrowsMessage<std::runtime_error>(StrEq("Schema format already exists: currency")));

  // A fresh registry holds only the built-ins, so the custom format added to first is not visible
  // here.
  SchemaFormatRegistry const second;
  EXPECT_FALSE(second.has("currency"));
  EXPECT_EQ(second.get("uuid"), first.get("uuid"));  // the built-ins are shared
}

TEST(SchemaFormatRegistry, BuiltinRedeclaredWithItsOwnTypeIsAccepted) {
  SchemaFormatRegistry registry;
  // Redeclaring a built-in with its own type changes nothing: the lookups still answer the static
  // objects, not new custom ones.
  registry.add("byte", SchemaType::String);
  registry.add("uuid", SchemaType::String);
  EXPECT_EQ(registry.get("byte"), &SchemaFormat::Byte);
  EXPECT_EQ(registry.get("uuid"), &SchemaFormat::Uuid);
}

TEST(SchemaFormatRegistry, BuiltinRedeclaredWithAnotherTypeIsRefused) {
  SchemaFormatRegistry registry;
  // The same built-in name with a different type throws the same message as a custom duplicate,
  // and the built-in keeps String.
  EXPECT_THAT([&registry] { registry.add("uuid", SchemaType::Integer); },
              ThrowsMessage<std::runtime_error>(StrEq("Schema format already exists: uuid")));
  EXPECT_THAT([&registry] { registry.add("binary", SchemaType::Integer); },
              ThrowsMessage<std::runtime_error>(StrEq("Schema format already exists: binary")));
  EXPECT_EQ(registry.get("uuid")->type(), SchemaType::String);
}

// Builds one configuration entry, an object with string properties 'name' and 'type'. Callers
// release the unique_ptr when they add the entry to an array.
std::unique_ptr<jv::JV> formatEntry(char const* name, char const* type) {
  auto entry = std::make_unique<jv::JV>(jv::JV::Object);
  entry->setStringProperty("name", std::string(name));
  entry->setStringProperty("type", std::string(type));
  return entry;
}

TEST(SchemaFormatRegistry, FromJVAddsEachEntry) {
  jv::JV formats(jv::JV::Array);
  formats.add(formatEntry("currency", "string").release());
  formats.add(formatEntry("cents", "integer").release());
  formats.add(formatEntry("binary", "string").release());  // as configurations declared it before
  SchemaFormatRegistry registry;
  registry.fromJV(&formats);
  EXPECT_EQ(registry.get("currency")->type(), SchemaType::String);
  EXPECT_EQ(registry.get("cents")->type(), SchemaType::Integer);

  registry.fromJV(nullptr);  // no configuration: nothing happens
  jv::JV empty(jv::JV::Array);
  // A separate registry is needed to show that an empty array adds nothing, because the one above
  // already holds currency.
  SchemaFormatRegistry untouched;
  untouched.fromJV(&empty);
  EXPECT_FALSE(untouched.has("currency"));
}

TEST(SchemaFormatRegistry, FromJVRefusesAnythingButAnArray) {
  jv::JV object(jv::JV::Object);
  SchemaFormatRegistry registry;
  // An object where an array is expected is refused as a whole with runtime_error.
  EXPECT_THAT([&] { registry.fromJV(&object); },
              ThrowsMessage<std::runtime_error>(StrEq("Custom format JV must be an array")));
}

TEST(SchemaFormatRegistry, FromJVStopsAtTheFirstBadEntryKeepingEarlierOnes) {
  jv::JV formats(jv::JV::Array);
  formats.add(formatEntry("currency", "string").release());
  // 'text' is not a schema type name, so this middle entry is the one that fails.
  formats.add(formatEntry("label", "text").release());
  formats.add(formatEntry("later", "string").release());
  SchemaFormatRegistry registry;
  try {
    registry.fromJV(&formats);
    FAIL() << "no error";
  } catch (jv::JVError const& error) {
    EXPECT_STREQ(error.what(), "Invalid schema type: text");
    // The error carries the exact node of the second entry's 'type' value, so a reader can point
    // at the bad spot in the configuration.
    EXPECT_EQ(error.node, formats.arrayValue()[1]->property("type"));
  }
  // fromJV does not roll back: the entry before the failure stays registered and the one after it
  // is never read.
  EXPECT_TRUE(registry.has("currency"));
  EXPECT_FALSE(registry.has("later"));
}

TEST(SchemaFormatRegistry, FromJVNeedsANameAndAType) {
  jv::JV formats(jv::JV::Array);
  jv::JV* entry = formats.addObject();
  entry->setStringProperty("type", std::string("string"));
  SchemaFormatRegistry registry;
  // An entry without 'name' fails with the reader's required-property error, thrown as a JVError.
  EXPECT_THAT([&] { registry.fromJV(&formats); },
              ThrowsMessage<jv::JVError>(StrEq("Required property 'name' is missing.")));
}

// The configuration readers place a refusal at the value the registry names.
TEST(SchemaFormatRegistry, FromJVNamesTheValueItRefuses) {
  // Each case holds the YAML text of the entries, the expected message and the path of the node
  // the error must name.
  struct Refusal {
    char const* entries;
    char const* message;
    char const* value;
  };
  for (Refusal const& refusal : {
           // A plain string item where an object belongs is refused at the item itself, "/0".
           Refusal{"[money]", "An object value is expected for each item of 'custom_formats'.",
                   "/0"},
           Refusal{"[{name: stream, type: gateway}]", "Invalid schema type: gateway", "/0/type"},
           Refusal{"[{name: date, type: integer}]", "Schema format already exists: date",
                   "/0/name"},
       }) {
    SCOPED_TRACE(refusal.entries);
    // The entries are parsed as YAML, so flow mappings such as {name: stream, type: gateway} need
    // no quotes.
    auto const document = jv::readString(refusal.entries, FileFormat::YAML);
    SchemaFormatRegistry registry;
    try {
      registry.fromJV(document->root());
      FAIL() << "no error";
    } catch (jv::JVError const& error) {
      EXPECT_STREQ(error.what(), refusal.message);
      // The node is compared by identity with the one found at the path. An unknown type is named
      // at its 'type' value, but a built-in redeclared with another type is named at its 'name'.
      EXPECT_EQ(error.node, document->findNode(std::string(refusal.value)));
    }
  }
}

}  // namespace
}  // namespace corvane::openapi
