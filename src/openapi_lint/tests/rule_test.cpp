// Switching rules off with the disable extensions, and rule set entries.

#include "corvane/openapi_lint/rule.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {
namespace {

// Sets `name` on `node` to the array of `ids`.
void setList(openapi::Node* node, std::string const& name, std::vector<std::string> const& ids) {
  jv::JV list(jv::JV::Array);
  for (auto const& id : ids) list.addString(id);
  node->setExtension(name, &list);
}

class RuleDisabledTest : public ::testing::Test {
 protected:
  // The contact hangs under info and the tag under the document root, giving a parent chain (root,
  // info, contact) and a branch beside it.
  RuleDisabledTest() : contact(document.info()->addContact()), tag(document.addTag("pets")) {}

  openapi::OpenAPI document;
  openapi::Contact* contact;
  openapi::Tag* tag;
};

TEST_F(RuleDisabledTest, ListCoversTheNodeAndItsDescendantsOnly) {
  setList(document.info(), "x-lint-disable", {"operation-id-defined"});
  Rule const rule("operation-id-defined");
  // The list on info disables the rule on info itself.
  EXPECT_TRUE(rule.isDisabled(document.info()));
  // The contact lies below info, so the list there covers it too.
  EXPECT_TRUE(rule.isDisabled(contact));
  EXPECT_FALSE(rule.isDisabled(tag));
  // Neither the tag nor the root lies below info, so the list does not reach them.
  EXPECT_FALSE(rule.isDisabled(&document));
  // A null node is never disabled.
  EXPECT_FALSE(rule.isDisabled(nullptr));
  // With several nodes, the rule counts as disabled if any of them is: the tag is not, the contact
  // is, and a null entry is passed over.
  EXPECT_TRUE(rule.isDisabled(tag, contact));
  EXPECT_TRUE(rule.isDisabled(nullptr, tag, contact));
  // Only ids named in the list are disabled.
  EXPECT_FALSE(Rule("operation-id-unique").isDisabled(contact));
}

TEST_F(RuleDisabledTest, ListOnTheRootCoversEverything) {
  // x-corvane-lint-disable is honoured as well, and a list on the root reaches every node below
  // it.
  setList(&document, "x-corvane-lint-disable", {"tags-sorted"});
  Rule const rule("tags-sorted");
  EXPECT_TRUE(rule.isDisabled(tag));
  EXPECT_TRUE(rule.isDisabled(contact));
}

TEST_F(RuleDisabledTest, OwnExtensionDecidesAloneOnItsNode) {
  // With both extensions on one node, x-corvane-lint-disable decides alone, so "tags-unique" in
  // x-lint-disable on the same node has no effect.
  setList(tag, "x-corvane-lint-disable", {"tags-sorted"});
  setList(tag, "x-lint-disable", {"tags-unique"});
  EXPECT_TRUE(Rule("tags-sorted").isDisabled(tag));
  EXPECT_FALSE(Rule("tags-unique").isDisabled(tag));
  // The search goes on with the parent.
  setList(&document, "x-lint-disable", {"tags-unique"});
  EXPECT_TRUE(Rule("tags-unique").isDisabled(tag));
}

TEST_F(RuleDisabledTest, OnlyArraysWithTheExactStringDisable) {
  // A plain string, not an array, disables nothing.
  jv::JV text("tags-sorted");
  tag->setExtension("x-lint-disable", &text);
  EXPECT_FALSE(Rule("tags-sorted").isDisabled(tag));

  jv::JV mixed(jv::JV::Array);
  // Items that are not strings are skipped; a matching string among them still disables the rule.
  mixed.addInt(1L);
  mixed.addString("tags-sorted");
  tag->setExtension("x-lint-disable", &mixed);
  EXPECT_TRUE(Rule("tags-sorted").isDisabled(tag));
  // Ids are compared exactly, case included.
  EXPECT_FALSE(Rule("Tags-Sorted").isDisabled(tag));

  jv::JV empty(jv::JV::Array);
  // The static form checks a list value directly; an empty array disables nothing.
  EXPECT_FALSE(Rule::isDisabled(&empty, "tags-sorted"));
}

// A rule made with only an id gets severity error.
TEST(Rule, DefaultSeverityIsError) { EXPECT_EQ(Rule("r").severity(), Severity::error); }

TEST(Ruleset, SecondEntryReplacesSeverityAndOptions) {
  Ruleset ruleset("test");
  // The first entry gives options 3, the second none: entries are kept one per id, and the later
  // one replaces both severity and options, leaving null options.
  ruleset.addRule("paths-sorted", Severity::error, std::make_unique<jv::JV>(3L));
  ruleset.addRule("paths-sorted", Severity::warning);
  ASSERT_EQ(ruleset.rules().size(), 1U);
  auto const& entry = ruleset.rules().at("paths-sorted");
  EXPECT_EQ(entry.first, Severity::warning);
  EXPECT_EQ(entry.second, nullptr);
}

}  // namespace
}  // namespace corvane::openapi_lint
