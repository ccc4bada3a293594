// Creating formatters, rule sets and rules by id.

#include "corvane/openapi_lint/registry.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi_lint {
namespace {

using ::testing::IsSupersetOf;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

class RegistryTest : public ::testing::Test {
 protected:
  // SetUp registers the standard formatters, rule sets and rules before each test, so every lookup
  // below can find the built-in ids; without it each create call would throw the "not found"
  // errors checked further down.
  void SetUp() override { registerStandardStuff(); }
};

TEST_F(RegistryTest, CreatesRuleWithIdAndSeverity) {
  // The severity passed at creation is the one the rule reports, and the id given is kept as the
  // rule's own id.
  auto const rule = createRule("tags-sorted", Severity::warning);
  EXPECT_EQ(rule->id(), "tags-sorted");
  EXPECT_EQ(rule->severity(), Severity::warning);
}

TEST_F(RegistryTest, UnknownIdsNameThemselves) {
  std::ostringstream out;
  // Formatter ids are matched exactly, case included: "Stylish" is rejected although "stylish" is
  // in the registered list checked below.
  EXPECT_THAT([&] { createFormatter("Stylish", out); },
              ThrowsMessage<std::runtime_error>(StrEq("Formatter not found: Stylish")));
  EXPECT_THAT([] { createRuleset("nope"); },
              ThrowsMessage<std::runtime_error>(StrEq("Ruleset not found: nope")));
  EXPECT_THAT([] { createRule("no-such-rule", Severity::error); },
              ThrowsMessage<std::runtime_error>(StrEq("Rule not found: no-such-rule")));
}

TEST_F(RegistryTest, ListsIdsInByteOrderAndRegistersOnce) {
  // A second registration on top of the one in SetUp must not add duplicates; ElementsAre demands
  // exactly these nine ids, so any repeat would fail the check.
  registerStandardStuff();
  EXPECT_THAT(registeredFormatterIds(),
              ::testing::ElementsAre("checkstyle", "compact", "html", "json", "junit", "stylish",
                                     "tap", "unix", "visualstudio"));
  // Only a subset of rule ids is named, so adding rules keeps this passing; the order is checked
  // separately on the whole list.
  EXPECT_THAT(registeredRuleIds(),
              IsSupersetOf({"info-defined", "operation-id-defined", "tags-sorted"}));
  auto const ids = registeredRuleIds();
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

}  // namespace
}  // namespace corvane::openapi_lint
