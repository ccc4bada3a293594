/*
 * Checks how Configuration reads a rules document through fromJV. A parameterised suite checks
 * that each malformed input throws a JVError whose message and document pointer match. Other tests
 * compare the stored rule for a key through test::fields, covering each rule shape, merging with
 * an extended ruleset, reads that accumulate, clear(), and the lookup order for extension rules.
 * The free readers readContainerConfig and stringToOption are also exercised alone.
 */
#include "configuration.h"

#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "rule_words.h"

namespace corvane::openapi_diff {
namespace {

using openapi::NodeType;
using test::fields;
using test::yaml;
using ::testing::StrEq;
using ::testing::Throws;
using ::testing::ThrowsMessage;

// The YAML text is parsed and its root handed to fromJV, which adds to whatever the configuration
// already holds.
void apply(Configuration& config, std::string const& text) { config.fromJV(yaml(text)->root()); }

// Sweeps every property key and then one sample extension on Operation; any nonzero bits mean some
// rule was set.
bool everyRuleIsNone(Configuration const& config) {
  for (std::size_t key = 0; key < kConfigKeyCount; ++key)
    if (config.forNodeProperty(static_cast<ConfigKey>(key)).bits() != 0) return false;
  return config.forNodeExtension(NodeType::Operation, "x-a").bits() == 0;
}

struct ErrorCase {
  char const* name;
  char const* document;
  char const* message;
  char const* carried;  // the value the error carries, as its pointer in the document
};

class ConfigurationErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Each case must throw JVError. The error must carry the offending node, and that node's pointer
// must match the case's carried value.
TEST_P(ConfigurationErrorTest, ThrowsJVErrorCarryingTheValue) {
  auto const document = yaml(GetParam().document);
  Configuration config;
  try {
    config.fromJV(document->root());
    FAIL() << "no error";
  } catch (jv::JVError const& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
    // ASSERT stops the test before a null node would be dereferenced.
    ASSERT_NE(error.node, nullptr);
    EXPECT_EQ(error.node->pointer(), GetParam().carried);
  }
}

// An empty carried pointer is the document root. For example, a root-level "extends" given as a
// scalar reports the root, not the value.
constexpr ErrorCase kErrorCases[] = {
    {"ExtendsNotAnArray", "extends: recommended", "An array value is expected for 'extends'.", ""},
    {"UnknownRuleset", "extends: [recommended, strict]", "Unknown ruleset: strict", "/extends/1"},
    {"RulesetNotAString", "extends: [1]", "Expected string", "/extends/0"},
    {"RulesNotAnObject", "rules: []", "An object value is expected for 'rules'.", ""},
    {"DefaultsNotAnObject", "rules: {defaults: x}", "An object value is expected for 'defaults'.",
     "/rules"},
    {"OpenapiSectionNotAnObject", "rules: {openapi: x}",
     "An object value is expected for 'openapi'.", "/rules"},
    {"RuleNeitherStringNorObject", "rules: {info: {summary: 3}}", "Expected string or object",
     "/rules/info/summary"},
    {"DefaultExtensionsList", "rules: {defaults: {extensions: [a]}}", "Expected string or object",
     "/rules/defaults/extensions"},
    {"SectionExtensionsNumber", "rules: {operation: {extensions: 1}}", "Expected string or object",
     "/rules/operation/extensions"},
    {"HyphenatedOption", "rules: {info: {title: non-breaking}}", "Invalid option",
     "/rules/info/title"},
    {"RequiredRuleWithoutModify", "rules: {info: {title: {add: breaking}}}",
     "Expected 'modified' property", "/rules/info/title"},
    {"RequiredRuleModifyNotAString", "rules: {info: {title: {modify: 1}}}",
     "A string value is expected for 'modify'.", "/rules/info/title"},
    {"OptionalRuleMemberNotAString", "rules: {info: {summary: {add: [x]}}}",
     "A string value is expected for 'add'.", "/rules/info/summary"},
    {"OptionalRuleMisspelledMember", "rules: {info: {summary: {remov: none}}}",
     "Unexpected properties", "/rules/info/summary"},
    {"ContainerRuleExtraMember", "rules: {operation: {tags: {add_item: none, x: none}}}",
     "Unexpected properties", "/rules/operation/tags"},
    {"ConditionalWithoutElse",
     "rules: {operation: {deprecated: {modify: {if: true, then: breaking}}}}",
     "Required property 'else' is missing.", "/rules/operation/deprecated/modify"},
    {"ConditionalThenNotAString",
     "rules: {operation: {deprecated: {modify: {if: true, then: 2, else: none}}}}",
     "A string value is expected for 'then'.", "/rules/operation/deprecated/modify"},
    {"ConditionalIfNotABoolean",
     "rules: {operation: {deprecated: {modify: {if: yes please, then: none, else: none}}}}",
     "A boolean value is expected for 'if'.", "/rules/operation/deprecated/modify"},
    {"MapSectionWithExtensions", "rules: {paths: {add_item: none, extensions: none}}",
     "Unexpected properties", "/rules/paths"},
    {"FirstBadValueInReadingOrderWins",
     "rules: {schema: {title: bad}, response: {description: worse}}", "Invalid option",
     "/rules/response/description"},
};

// The case name becomes the test's name suffix, so a failure names the malformed input.
INSTANTIATE_TEST_SUITE_P(Messages, ConfigurationErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// These inputs fail with bad_variant_access rather than JVError: a known section given as a
// scalar, or a root that is an array.
TEST(Configuration, SectionsThatAreNotObjectsFailWithTheKindError) {
  for (char const* text : {"rules: {info: x}", "rules: {paths: breaking}", "[1]"}) {
    SCOPED_TRACE(text);
    Configuration config;
    EXPECT_THAT([&] { apply(config, text); }, Throws<std::bad_variant_access>());
  }
}

TEST(Configuration, EmptyDocumentsLeaveEveryRuleNone) {
  // An unknown section such as "foo", and the rules inside it, are ignored rather than rejected.
  for (char const* text : {"{}", "extends: []", "rules: {}", "rules: {foo: {bar: breaking}}"}) {
    SCOPED_TRACE(text);
    Configuration config;
    apply(config, text);
    EXPECT_TRUE(everyRuleIsNone(config));
  }
}

TEST(Configuration, EachShapeWritesOnlyItsOwnFields) {
  Configuration config;
  // In this input, "foo" under info and "comment" under the openapi object are ignored.
  // info.description is never mentioned, so its fields must stay zero.
  apply(config, R"(
rules:
  info:
    title: non_breaking
    summary: nested
    foo: breaking
  operation:
    tags: breaking
    deprecated: {add: 3, modify: {if: false, then: breaking, else: non_functional}}
  requestBody:
    required: {remove: {if: true, then: breaking, else: none}}
  openapi:
    openapi: {modify: breaking, comment: ignored}
)");
  struct Row {
    ConfigKey key;
    char const* fields;
  };
  Row const rows[] = {
      {ConfigKey::info_title, "002 000 00 00 22"},
      {ConfigKey::info_summary, "444 000 44 44 44"},
      {ConfigKey::info_description, "000 000 00 00 00"},
      {ConfigKey::operation_tags, "000 333 00 00 00"},
      {ConfigKey::operation_deprecated, "001 000 00 00 13"},
      {ConfigKey::requestBody_required, "000 000 00 30 00"},
      {ConfigKey::openapi_openapi, "003 000 00 00 33"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(configKeyToPropertyName(row.key));
    EXPECT_EQ(fields(config.forNodeProperty(row.key)), row.fields);
  }
}

TEST(Configuration, OwnRulesOverrideExtendedOnesFieldByField) {
  Configuration config;
  apply(config, R"(
extends: [recommended]
rules:
  info:
    license: {add: none}
)");
  // Only the add field comes from the document's own rule, and the remaining fields keep the
  // values from the recommended ruleset.
  EXPECT_EQ(fields(config.forNodeProperty(ConfigKey::info_license)), "024 000 00 22 44");
}

TEST(Configuration, ReadsAccumulateUntilCleared) {
  Configuration config;
  apply(config, "rules: {tag: {name: breaking}}");
  apply(config, "rules: {tag: {description: none}}");
  // The second read leaves tag name as the first read set it.
  EXPECT_EQ(fields(config.forNodeProperty(ConfigKey::tag_name)), "003 000 00 00 33");
  config.clear();
  EXPECT_TRUE(everyRuleIsNone(config));
}

TEST(Configuration, RulesReadBeforeAnErrorStay) {
  Configuration config;
  EXPECT_THROW(apply(config, "rules: {info: {title: breaking, summary: wrong}}"), jv::JVError);
  // title was stored before summary's invalid value threw, and the throw does not roll it back.
  EXPECT_EQ(fields(config.forNodeProperty(ConfigKey::info_title)), "003 000 00 00 33");
}

TEST(Configuration, ExtensionRulesAreLookedUpKindFirstThenDefaults) {
  Configuration config;
  apply(config, R"(
rules:
  defaults:
    extensions: {x-d: breaking, "*": non_functional}
  operation:
    extensions: {x-a: breaking}
  parameter:
    extensions: non_breaking
)");
  struct Row {
    NodeType type;
    char const* name;
    char const* fields;
  };
  // Operation x-b has no kind rule, so it falls to the defaults "*" rule. PathItem has no rules at
  // all, so x-a takes the defaults "*" rule and x-d takes the default rule for x-d. The query and
  // cookie kinds use Parameter's rule.
  Row const rows[] = {
      {NodeType::Operation, "x-a", "333 000 33 33 33"},
      {NodeType::Operation, "x-b", "111 000 11 11 11"},
      {NodeType::PathItem, "x-a", "111 000 11 11 11"},
      {NodeType::PathItem, "x-d", "333 000 33 33 33"},
      // The kind's "*" wins over a default rule for the very name.
      {NodeType::Parameter, "x-d", "222 000 22 22 22"},
      {NodeType::QueryParameter, "x-q", "222 000 22 22 22"},
      {NodeType::CookieParameter, "x-q", "222 000 22 22 22"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fields(config.forNodeExtension(row.type, row.name)), row.fields);
  }
}

TEST(Configuration, TheFirstExtensionRuleFoundWinsWhole) {
  Configuration config;
  apply(config, R"(
extends: [recommended]
rules:
  defaults:
    extensions: {x-a: {add: breaking}}
)");
  // The default rule for x-a replaces the recommended rule for x-a outright rather than merging
  // with it. Its removal option is therefore none.
  NodeDiffConfig const rule = config.forNodeExtension(NodeType::Info, "x-a");
  EXPECT_EQ(rule.forType(ChangeType::extension_added, std::nullopt),
            NodeDiffConfig::Option::breaking);
  EXPECT_EQ(rule.forType(ChangeType::extension_removed, std::nullopt),
            NodeDiffConfig::Option::none);
  // A name that has no rule of its own still gets the recommended ruleset's value.
  EXPECT_EQ(config.forNodeExtension(NodeType::Info, "x-b")
                .forType(ChangeType::extension_removed, std::nullopt),
            NodeDiffConfig::Option::non_functional);
}

TEST(Configuration, RuleReadersStandAlone) {
  // The item fields are the list reader's only fields.
  auto const document = yaml("{add_item: breaking, modify_item: nested}");
  NodeDiffConfig config;
  // readContainerConfig writes only the item fields, which fill the second group.
  readContainerConfig(document->root(), config);
  EXPECT_EQ(fields(config), "000 304 00 00 00");
  // Option words are case-sensitive, so "Breaking" is rejected.
  EXPECT_THAT([] { stringToOption(yaml("Breaking")->root()); },
              ThrowsMessage<jv::JVError>(StrEq("Invalid option")));
}

}  // namespace
}  // namespace corvane::openapi_diff
