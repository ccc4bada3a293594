/*
 * Checks the built-in recommended rules. First it checks the raw document's shape, then spot
 * values of keys after "extends: [recommended]". Further cases check that extensions are
 * non-functional on several node types, that extending it twice gives the same result, and that
 * only a named few keys stay none. test::fields renders a key's options in the layout shown above
 * the spot-check rows.
 */
#include <string>

#include <gtest/gtest.h>

#include "configuration.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "rule_words.h"

namespace corvane::openapi_diff {
namespace {

using openapi::NodeType;
using test::fields;
using test::yaml;

TEST(RecommendedRules, IsOneRulesMappingWithDefaultsAndThirtySections) {
  auto const document = recommendedConfig();
  ASSERT_NE(document, nullptr);
  jv::JV const* root = document->root();
  ASSERT_TRUE(root->isObject());
  EXPECT_EQ(root->size(), 1U);
  jv::JV const* rules = root->property("rules");
  ASSERT_NE(rules, nullptr);
  // Thirty-one entries: defaults plus the thirty sections.
  EXPECT_EQ(rules->size(), 31U);
  EXPECT_NE(rules->property("defaults"), nullptr);
}

class RecommendedRulesTest : public ::testing::Test {
 protected:
  // Every test in this fixture starts from a configuration that only extends recommended.
  void SetUp() override { config_.fromJV(yaml("extends: [recommended]")->root()); }
  Configuration config_;
};

TEST_F(RecommendedRulesTest, SpotChecks) {
  struct Row {
    ConfigKey key;
    char const* fields;
  };
  // added removed modified / items / added, removed, modified if true and if false.
  Row const rows[] = {
      {ConfigKey::info_version, "000 000 00 00 00"},
      {ConfigKey::openapi_jsonSchemaDialect, "000 000 00 00 00"},
      {ConfigKey::operation_deprecated, "002 000 00 00 32"},
      {ConfigKey::requestBody_required, "232 000 32 33 32"},
      {ConfigKey::info_title, "003 000 00 00 33"},
      {ConfigKey::openapi_info, "004 000 00 00 44"},
      {ConfigKey::info_license, "324 000 33 22 44"},
      {ConfigKey::parameter_allowEmptyValue, "003 000 00 00 23"},
      {ConfigKey::operation_tags, "000 222 00 00 00"},
      {ConfigKey::components_examples, "000 111 00 00 00"},
      {ConfigKey::schema_type, "000 333 00 00 00"},
      {ConfigKey::securityRequirement, "000 333 00 00 00"},
      {ConfigKey::serverVariable_enum, "000 230 00 00 00"},
      {ConfigKey::schema_enum, "000 330 00 00 00"},
      {ConfigKey::paths, "000 234 00 00 00"},
      {ConfigKey::oauthFlow_scopes, "000 331 00 00 00"},
      {ConfigKey::contact_email, "232 000 22 33 22"},
      {ConfigKey::reference_ref, "003 000 00 00 33"},
      {ConfigKey::schema_dialect, "333 000 33 33 33"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(configKeyToPropertyName(row.key));
    // The key's property name is traced, so a failing row shows which key it was.
    EXPECT_EQ(fields(config_.forNodeProperty(row.key)), row.fields);
  }
}

TEST_F(RecommendedRulesTest, EveryExtensionIsNonFunctional) {
  for (NodeType type : {NodeType::OpenAPI, NodeType::HeaderParameter, NodeType::Schema,
                        NodeType::SecurityRequirement}) {
    // The same extension name gets the same non-functional options on every node type listed.
    EXPECT_EQ(fields(config_.forNodeExtension(type, "x-anything")), "111 000 11 11 11");
  }
}

TEST_F(RecommendedRulesTest, ApplyingTwiceChangesNothing) {
  Configuration twice;
  auto const document = yaml("extends: [recommended, recommended]");
  twice.fromJV(document->root());
  // Every key index below kConfigKeyCount is compared, so a second application that changed any
  // key would show here.
  for (std::size_t key = 0; key < kConfigKeyCount; ++key) {
    auto const configKey = static_cast<ConfigKey>(key);
    EXPECT_EQ(twice.forNodeProperty(configKey), config_.forNodeProperty(configKey)) << key;
  }
}

TEST_F(RecommendedRulesTest, EveryKeyButTheDocumentedNoneOnesHasARule) {
  // Only these keys are none throughout; a key left out of the built-in text would show here.
  std::string unset;
  for (std::size_t key = 0; key < kConfigKeyCount; ++key) {
    auto const configKey = static_cast<ConfigKey>(key);
    // Zero bits means every option of the key is none; names are joined with a trailing space, in
    // ConfigKey order.
    if (config_.forNodeProperty(configKey).bits() == 0)
      unset += configKeyToPropertyName(configKey) + " ";
  }
  EXPECT_EQ(unset, "jsonSchemaDialect version anchor dynamicAnchor dynamicRef ");
}

}  // namespace
}  // namespace corvane::openapi_diff
