/*
 * Tests Configuration as it is filled from YAML sections through fromJV and through its setters.
 * The "extends" presets are applied before the "openapi" object is read. Entries take effect one
 * by one, so a failure leaves the earlier ones in place. The tests cover defaults and reset, the
 * recommended and original presets, and replacement of entries by kind. They also cover validation
 * messages from a parameterized table, the node an error points at, indent ranges, fixed-list
 * queries and formatFromString.
 */
#include "corvane/openapi_format/configuration.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "registry.h"

namespace corvane::openapi_format {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using PropertyOrder = Configuration::PropertyOrder;
using Keys = std::vector<std::string>;

// Parses text as YAML; the caller owns the returned document.
std::unique_ptr<jv::JVDoc> yaml(std::string const& text) {
  return jv::readString(text, FileFormat::YAML);
}

// Applies a section given as YAML text to `config` and keeps the document alive for the error's
// node.
struct Applied {
  std::unique_ptr<jv::JVDoc> document;
  // Being const, one Applied can be applied inside a throwing lambda while its document is still
  // read afterwards.
  void to(Configuration& config) const { config.fromJV(document->root()); }
};

Applied section(std::string const& text) { return Applied{yaml(text)}; }

Configuration recommended() {
  Configuration config;
  // The empty openapi object is required: a section without it throws "Required property 'openapi'
  // is missing." after the preset has already been applied.
  section("extends: [recommended]\nopenapi: {}\n").to(config);
  return config;
}

TEST(Configuration, EmptyOpenapiObjectChangesNothing) {
  Configuration config;
  section("openapi: {}\n").to(config);
  // A fresh Configuration has no format, indent 2, source order by default and no per-kind
  // entries, and an empty openapi object leaves all of these as they were.
  EXPECT_FALSE(config.format.has_value());
  EXPECT_EQ(config.indentSize, 2u);
  EXPECT_EQ(config.defaultPropertyOrder, PropertyOrder::original);
  EXPECT_TRUE(config.propertyOrders.empty());
}

TEST(Configuration, ResetGivesYamlAndSourceOrderWithoutPreset) {
  Configuration config = recommended();
  config.format = FileFormat::JSON;
  config.indentSize = 4;
  // reset sets the format to YAML, unlike a fresh Configuration whose format stays unset, and it
  // drops every preset entry.
  config.reset();
  EXPECT_EQ(config.format, FileFormat::YAML);
  EXPECT_EQ(config.indentSize, 2u);
  EXPECT_EQ(config.defaultPropertyOrder, PropertyOrder::original);
  EXPECT_TRUE(config.propertyOrders.empty());
}

TEST(Configuration, RecommendedPresetHoldsTheDocumentedOrders) {
  Configuration const config = recommended();
  EXPECT_FALSE(config.format.has_value());
  EXPECT_EQ(config.indentSize, 2u);
  EXPECT_EQ(config.defaultPropertyOrder, PropertyOrder::original);
  std::vector<std::string> kinds;
  for (auto const& entry : config.propertyOrders) kinds.push_back(entry.first);
  // The 27 kinds come back in byte order of their names, so propertyOrders must iterate sorted by
  // key.
  EXPECT_THAT(kinds,
              ElementsAre("components", "contact", "discriminator", "encoding", "example",
                          "externalDocumentation", "header", "info", "license", "link", "mediaType",
                          "oauthFlows", "openapi", "operation", "parameter", "pathItem", "paths",
                          "reference", "requestBody", "response", "responses", "schema",
                          "securityScheme", "server", "serverVariable", "tag", "xml"));
  EXPECT_EQ(config.propertyOrder("paths"), PropertyOrder::sorted);
  // responses is sorted rather than fixed, so asking for its fixed list throws, as checked further
  // down.
  EXPECT_EQ(config.propertyOrder("responses"), PropertyOrder::sorted);
  EXPECT_EQ(config.propertyOrder("info"), PropertyOrder::fixed);
  EXPECT_EQ(config.fixedPropertyOrder("openapi"),
            (Keys{"openapi", "info", "jsonSchemaDialect", "servers", "paths", "webhooks",
                  "components", "security", "tags", "externalDocs"}));
  EXPECT_EQ(config.fixedPropertyOrder("info"), (Keys{"title", "summary", "description", "version",
                                                     "termsOfService", "contact", "license"}));
  EXPECT_EQ(config.fixedPropertyOrder("reference"), (Keys{"$ref", "summary", "description"}));
  EXPECT_EQ(config.fixedPropertyOrder("oauthFlows"),
            (Keys{"implicit", "password", "clientCredentials", "authorizationCode"}));
  Keys const& schema = config.fixedPropertyOrder("schema");
  // Only the length and three positions of the 33-key schema list are checked.
  ASSERT_EQ(schema.size(), 33u);
  EXPECT_EQ(schema.front(), "title");
  EXPECT_EQ(schema[4], "const");
  EXPECT_EQ(schema.back(), "externalDocs");
}

TEST(Configuration, OriginalPresetAddsNothing) {
  // The original preset parses to no document, so extending it applies nothing.
  EXPECT_EQ(originalConfig(), nullptr);
  Configuration config = recommended();
  config.setSortedPropertyOrder("info");
  section("extends: [original]\nopenapi: {}\n").to(config);
  // The earlier sorted entry for info survives, so original neither adds nor resets any entry.
  EXPECT_EQ(config.propertyOrder("info"), PropertyOrder::sorted);

  Configuration both;
  section("extends: [recommended, original]\nopenapi: {}\n").to(both);
  // Listing original after recommended leaves exactly the recommended entries.
  EXPECT_EQ(both.propertyOrders, recommended().propertyOrders);
}

TEST(Configuration, SectionEntriesReplacePresetEntriesOfTheSameKind) {
  Configuration config;
  section(
      "extends: [recommended]\n"
      "openapi:\n"
      "  format: json\n"
      "  indent: 4\n"
      "  property_order:\n"
      "    default: sorted\n"
      "    schema: sorted\n"
      "    info: [version, title, version]\n"
      "    custom: original\n")
      .to(config);
  EXPECT_EQ(config.format, FileFormat::JSON);
  EXPECT_EQ(config.indentSize, 4u);
  EXPECT_EQ(config.defaultPropertyOrder, PropertyOrder::sorted);
  EXPECT_EQ(config.propertyOrder("schema"), PropertyOrder::sorted);
  // A fixed list is kept as written, repeats included; the formatter later writes a repeated key
  // only once.
  EXPECT_EQ(config.fixedPropertyOrder("info"), (Keys{"version", "title", "version"}));
  EXPECT_EQ(config.propertyOrder("custom"), PropertyOrder::original);
  // tag keeps its preset fixed list, and a kind with no entry falls back to the section's sorted
  // default.
  EXPECT_EQ(config.propertyOrder("tag"), PropertyOrder::fixed);
  EXPECT_EQ(config.propertyOrder("unknown"), PropertyOrder::sorted);
  // The 27 preset kinds plus the new custom: schema and info replaced existing entries instead of
  // adding new ones.
  EXPECT_EQ(config.propertyOrders.size(), 28u);
}

TEST(Configuration, FailureKeepsWhatWasAppliedBefore) {
  Configuration config;
  EXPECT_THAT([&] { section("extends: [recommended]\n").to(config); },
              ThrowsMessage<jv::JVError>(StrEq("Required property 'openapi' is missing.")));
  // The preset was applied before the missing openapi was found, so its 27 entries remain.
  EXPECT_EQ(config.propertyOrders.size(), 27u);

  Configuration untouched;
  EXPECT_THAT([&] { section("extends: recommended\nopenapi: {}\n").to(untouched); },
              ThrowsMessage<jv::JVError>(StrEq("An array value is expected for 'extends'.")));
  // A non-array extends fails before any preset is read.
  EXPECT_TRUE(untouched.propertyOrders.empty());

  Configuration partial;
  EXPECT_THAT(
      [&] { section("openapi:\n  property_order:\n    a: sorted\n    b: [x, 1]\n").to(partial); },
      ThrowsMessage<jv::JVError>(StrEq("Element is not a string")));
  // Entries apply in order: a is stored before b fails, and the failing b is not stored at all.
  EXPECT_EQ(partial.propertyOrder("a"), PropertyOrder::sorted);
  EXPECT_EQ(partial.propertyOrders.count("b"), 0u);
}

// One invalid section and the exact message it must raise; name becomes the instance name, so each
// must be a unique identifier.
struct ErrorCase {
  char const* name;
  char const* yaml;
  char const* message;
};

// Indent cases: 2.5 fails in jv's integer cast, and -1 and 17 fall outside 0 to 16. 4294967298 is
// 2 to the 32nd plus 2, so a value cut down to 32 bits would pass as 2, yet it must be rejected.
constexpr ErrorCase kErrorCases[] = {
    {"ExtendsElementNotString", "extends: [[recommended]]\nopenapi: {}\n",
     "Extends must be a string"},
    {"ExtendsUnknownPreset", "extends: [strict]\nopenapi: {}\n", "Unknown extends value: strict"},
    {"OpenapiMissing", "other: {}\n", "Required property 'openapi' is missing."},
    {"OpenapiNotObject", "openapi: [1]\n", "An object value is expected for 'openapi'."},
    {"FormatNotString", "openapi:\n  format: 1\n", "A string value is expected for 'format'."},
    {"FormatInCapitals", "openapi:\n  format: YAML\n", "Unknown file format: YAML"},
    {"FormatShortExtension", "openapi:\n  format: yml\n", "Unknown file format: yml"},
    {"IndentNotNumber", "openapi:\n  indent: two\n", "A numeric value is expected for 'indent'."},
    {"IndentFraction", "openapi:\n  indent: 2.5\n", "Cannot cast double to long"},
    {"IndentNegative", "openapi:\n  indent: -1\n", "Invalid indent size"},
    {"IndentTooLarge", "openapi:\n  indent: 17\n", "Invalid indent size"},
    {"IndentHuge", "openapi:\n  indent: 4294967298\n", "Invalid indent size"},
    {"IndentBeyondSignedRange", "openapi:\n  indent: 18446744073709551615\n",
     "Invalid indent size"},
    {"PropertyOrderNotObject", "openapi:\n  property_order: sorted\n",
     "An object value is expected for 'property_order'."},
    {"DefaultAsList", "openapi:\n  property_order:\n    default: [a]\n",
     "Default order must be a string"},
    {"DefaultFixed", "openapi:\n  property_order:\n    default: fixed\n",
     "Unsupported order shortcut: fixed"},
    {"KindShortcutUnknown", "openapi:\n  property_order:\n    info: random\n",
     "Unsupported order shortcut: random"},
    {"KindListWithNumber", "openapi:\n  property_order:\n    info: [title, 3]\n",
     "Element is not a string"},
    {"KindObject", "openapi:\n  property_order:\n    info: {a: 1}\n",
     "Property order block must be a string or an array"},
    {"KindNull", "openapi:\n  property_order:\n    info: null\n",
     "Property order block must be a string or an array"},
};

class ConfigurationErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ConfigurationErrorTest, NamesTheProblem) {
  Configuration config;
  // The section is parsed outside the lambda, so a YAML parse error would not count as the
  // expected throw.
  Applied const applied = section(GetParam().yaml);
  // Every case is expected as a std::runtime_error, including messages that the other tests catch
  // as jv::JVError.
  EXPECT_THAT([&] { applied.to(config); },
              ThrowsMessage<std::runtime_error>(StrEq(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(Sections, ConfigurationErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Configuration, ErrorsLocateTheOffendingValue) {
  struct Row {
    char const* yaml;
    char const* pointer;  // of the node the error names
  };
  // A wrongly typed format names the enclosing openapi object, while range and shortcut errors
  // name the value itself or, inside a list, the bad element.
  Row const rows[] = {
      {"extends: [recommended, 7]\nopenapi: {}\n", "/extends/1"},
      {"openapi:\n  property_order:\n    default: fixed\n", "/openapi/property_order/default"},
      {"openapi:\n  property_order:\n    info: [title, 3]\n", "/openapi/property_order/info/1"},
      {"openapi:\n  indent: 99\n", "/openapi/indent"},
      {"openapi:\n  format: 3\n", "/openapi"},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.yaml);
    Configuration config;
    Applied const applied = section(row.yaml);
    try {
      applied.to(config);
      ADD_FAILURE() << "no error";
    } catch (jv::JVError const& error) {
      // The node is compared by address with the one found in the same document, so applied must
      // still be alive here.
      ASSERT_NE(error.node, nullptr);
      EXPECT_EQ(error.node, applied.document->findNode(row.pointer));
    }
  }
}

TEST(Configuration, IndentZeroAndOneAreAcceptedFromSections) {
  // Sections accept indents from 0 through 16, while setIndentSize below rejects 0 and 1.
  for (unsigned int const size : {0u, 1u, 16u}) {
    SCOPED_TRACE(size);
    Configuration config;
    section("openapi:\n  indent: " + std::to_string(size) + "\n").to(config);
    EXPECT_EQ(config.indentSize, size);
  }
}

TEST(Configuration, SetIndentSizeAcceptsTwoToSixteen) {
  Configuration config;
  // 16 is the top of the setter's range of 2 to 16 and is accepted.
  config.setIndentSize(16);
  EXPECT_EQ(config.indentSize, 16u);
  for (unsigned int const size : {0u, 1u, 17u, 4000000000u}) {
    SCOPED_TRACE(size);
    EXPECT_THAT([&] { config.setIndentSize(size); },
                ThrowsMessage<std::runtime_error>(StrEq("Invalid indent size")));
    // A rejected size leaves the last valid one, 16, in place.
    EXPECT_EQ(config.indentSize, 16u);
  }
}

TEST(Configuration, DefaultOrderCannotBeFixed) {
  Configuration config;
  config.setDefaultPropertyOrder(PropertyOrder::sorted);
  EXPECT_THAT([&] { config.setDefaultPropertyOrder(PropertyOrder::fixed); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid default property order")));
  // A rejected default leaves the previous sorted default, which kinds with no entry then report.
  EXPECT_EQ(config.defaultPropertyOrder, PropertyOrder::sorted);
  EXPECT_EQ(config.propertyOrder("anything"), PropertyOrder::sorted);
}

TEST(Configuration, FixedListIsOnlyGivenForFixedKinds) {
  Configuration const config = recommended();
  // Two distinct logic_error messages: an entry of another order versus no entry at all; callback
  // has no entry in the recommended preset.
  EXPECT_THAT([&] { config.fixedPropertyOrder("responses"); },
              ThrowsMessage<std::logic_error>(StrEq("Property order is not fixed")));
  EXPECT_THAT([&] { config.fixedPropertyOrder("callback"); },
              ThrowsMessage<std::logic_error>(StrEq("Property order is not set")));
}

TEST(Configuration, LaterEntryReplacesEarlierOfTheSameKind) {
  Configuration config;
  // Each setter replaces the kind's entry whatever order it held, so the last call wins.
  config.setFixedPropertyOrder("info", {"title"});
  config.setSortedPropertyOrder("info");
  EXPECT_EQ(config.propertyOrder("info"), PropertyOrder::sorted);
  config.setOriginalPropertyOrder("info");
  EXPECT_EQ(config.propertyOrder("info"), PropertyOrder::original);
  config.setFixedPropertyOrder("info", {"version", "title"});
  EXPECT_EQ(config.fixedPropertyOrder("info"), (Keys{"version", "title"}));
}

TEST(FormatFromString, AcceptsExactlyJsonAndYaml) {
  EXPECT_EQ(formatFromString("json"), FileFormat::JSON);
  EXPECT_EQ(formatFromString("yaml"), FileFormat::YAML);
  // Matching is exact and case-sensitive, and the rejected text is appended to the message.
  for (char const* text : {"JSON", "yml", ""}) {
    SCOPED_TRACE(text);
    EXPECT_THAT(
        [&] { formatFromString(text); },
        ThrowsMessage<std::runtime_error>(StrEq(std::string("Unknown file format: ") + text)));
  }
}

}  // namespace
}  // namespace corvane::openapi_format
