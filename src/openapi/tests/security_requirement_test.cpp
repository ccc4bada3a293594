/*
 * Checks SecurityRequirement inside a document that declares one apiKey scheme, apiKeyAuth. Adding
 * a name alone checks it against the document's declared schemes and throws if it is missing.
 * Adding a name with a scope skips that check and keeps duplicate scopes. Removing scopes erases
 * an item once it has none left, and items iterate in byte order.
 */
#include "corvane/openapi/security_requirement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class SecurityRequirementTest : public ::testing::Test {
 protected:
  // Declares apiKeyAuth before the requirement is added, so the name-only check can find it.
  SecurityRequirementTest() {
    document.components()->addApiKeyScheme("apiKeyAuth", "X-Key",
                                           ApiKeySecurityScheme::Location::header);
    requirement = document.addSecurityRequirement();
  }

  OpenAPI document;
  SecurityRequirement* requirement;
};

TEST_F(SecurityRequirementTest, NameOnlyAddChecksTheDeclaredSchemes) {
  requirement->addItem("apiKeyAuth");
  EXPECT_TRUE(requirement->hasItem("apiKeyAuth"));
  EXPECT_EQ(requirement->itemScopeCount("apiKeyAuth"), 0u);
  EXPECT_THAT([&] { requirement->addItem("oauth"); },
              ThrowsMessage<std::runtime_error>(StrEq("Security scheme not found: oauth")));
  // A refused add leaves no item behind.
  EXPECT_FALSE(requirement->hasItem("oauth"));
}

TEST_F(SecurityRequirementTest, ScopedAddSkipsTheCheckAndKeepsDuplicates) {
  requirement->addItem("oauth", "read");
  requirement->addItem("oauth", "read");
  EXPECT_EQ(requirement->itemScopeCount("oauth"), 2u);
  requirement->removeItem("oauth", "read");
  // Removing one "read" takes away only one of the two copies.
  EXPECT_EQ(requirement->itemScopeCount("oauth"), 1u);
  requirement->removeItem("oauth", "write");
  EXPECT_EQ(requirement->itemScopeCount("oauth"), 1u);
  requirement->removeItem("oauth", "read");
  EXPECT_FALSE(requirement->hasItem("oauth"));
  // After the last scope goes the item is gone, and asking a missing name for its scope count
  // throws out_of_range.
  EXPECT_THROW(requirement->itemScopeCount("oauth"), std::out_of_range);
}

TEST_F(SecurityRequirementTest, RemovingAnyScopeErasesASchemeWithoutScopes) {
  requirement->addItem("apiKeyAuth");
  // An item with no scopes is erased by removing any scope, even one it never had.
  requirement->removeItem("apiKeyAuth", "anything");
  EXPECT_FALSE(requirement->hasItem("apiKeyAuth"));
}

TEST_F(SecurityRequirementTest, ItemsAreInByteOrder) {
  requirement->addItem("b", "x");
  requirement->addItem("B", "x");
  requirement->addItem("a", "x");
  std::vector<std::string> names;
  for (auto const& item : requirement->items()) names.push_back(item.first);
  // Uppercase letters come before lowercase in byte order, so "B" sorts ahead of "a".
  EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "b"}));
  EXPECT_TRUE(requirement->hasItem("a", "x"));
  // Scope names match exactly, so "X" is not "x".
  EXPECT_FALSE(requirement->hasItem("a", "X"));
}

TEST(SecurityRequirementDetached, NameOnlyAddOutsideADocumentFindsNoScheme) {
  // With no parent there is no document and so no declared schemes, and a name-only add throws for
  // any name.
  SecurityRequirement requirement(nullptr);
  EXPECT_THAT([&] { requirement.addItem("any"); },
              ThrowsMessage<std::runtime_error>(StrEq("Security scheme not found: any")));
}

}  // namespace
}  // namespace corvane::openapi
