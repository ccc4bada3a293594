// The four built-in rule sets: what they hold, at which severity, and the one entry with options.

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"

namespace corvane::openapi_lint {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

// Only these four ids are checked. Other tests may register more sets, so the registry's list can
// be longer.
constexpr char const* kBuiltinSets[] = {"all", "json-api", "recommended", "strict"};

class RulesetTest : public ::testing::Test {
 protected:
  void SetUp() override { registerStandardStuff(); }

  // rules() maps each id to a pair of severity and options; the ids come back in the order the map
  // yields them.
  static std::vector<std::string> idsWith(Ruleset const& set, Severity severity) {
    std::vector<std::string> ids;
    for (auto const& [id, entry] : set.rules()) {
      if (entry.first == severity) ids.push_back(id);
    }
    return ids;
  }

  static std::vector<std::string> idsOf(Ruleset const& set) {
    std::vector<std::string> ids;
    for (auto const& entry : set.rules()) ids.push_back(entry.first);
    return ids;
  }
};

// "recommended" and "json-api" are hand-picked lists; "all" and "strict" follow the rules' own
// declarations, so a new rule joins them without a change here.
TEST_F(RulesetTest, CountsOfErrorsAndWarningsOfTheHandPickedSets) {
  struct Expected {
    char const* id;
    std::size_t errors;
    std::size_t warnings;
  };
  // These counts are fixed by hand, so adding a rule to either set means updating them here.
  for (Expected const expected : {Expected{"recommended", 16, 22}, Expected{"json-api", 3, 0}}) {
    SCOPED_TRACE(expected.id);
    auto const set = createRuleset(expected.id);
    EXPECT_EQ(set->name(), expected.id);
    EXPECT_EQ(idsWith(*set, Severity::error).size(), expected.errors);
    EXPECT_EQ(idsWith(*set, Severity::warning).size(), expected.warnings);
  }
  // A superset is checked because other tests can add their own sets to the registry.
  EXPECT_THAT(registeredRulesetIds(), IsSupersetOf({"all", "json-api", "recommended", "strict"}));
}

TEST_F(RulesetTest, EveryNamedRuleIsRegistered) {
  for (char const* setId : kBuiltinSets) {
    auto const set = createRuleset(setId);
    for (auto const& [id, entry] : set->rules()) {
      SCOPED_TRACE(std::string(setId) + ": " + id);
      // createRule is expected to throw for an unknown id. EXPECT_NO_THROW turns that into a
      // failure for this id and lets the loop go on with the rest.
      EXPECT_NO_THROW(EXPECT_EQ(createRule(id, entry.first)->id(), id));
    }
  }
}

// Other tests of this program register rules of their own, so the registry's lists are not the
// reference here: the other sets name no rule that "all" or "json-api" does not.
TEST_F(RulesetTest, AllAndStrictHoldEveryRuleButTheJsonApiFamily) {
  // This is the union of ids across all four built-in sets. It must equal "all" plus "json-api",
  // so "recommended" and "strict" name nothing outside those two.
  std::set<std::string> named;
  for (char const* setId : kBuiltinSets) {
    auto const set = createRuleset(setId);
    for (auto const& entry : set->rules()) named.insert(entry.first);
  }
  std::vector<std::string> const all = idsOf(*createRuleset("all"));
  std::vector<std::string> const jsonApi = idsOf(*createRuleset("json-api"));
  std::set<std::string> allOrJsonApi(all.begin(), all.end());
  allOrJsonApi.insert(jsonApi.begin(), jsonApi.end());
  EXPECT_EQ(named, allOrJsonApi);
  // The vectors are compared in order, so "strict" has exactly the same ids as "all"; only their
  // severities may differ.
  EXPECT_EQ(idsOf(*createRuleset("strict")), all);
  EXPECT_THAT(all, Each(Not(StartsWith("json-api/"))));
  EXPECT_THAT(jsonApi, ElementsAre("json-api/content-type", "json-api/resource-type-unique",
                                   "json-api/schema-validation"));
}

TEST_F(RulesetTest, AllWarnsForTheseRules) {
  EXPECT_THAT(idsWith(*createRuleset("all"), Severity::warning),
              IsSupersetOf({"operation-document-not-primitive", "operation-rate-limiting-defined",
                            "schema-constraints", "spell-check", "standard-response-errors",
                            "tag-description-defined"}));
}

TEST_F(RulesetTest, StrictRelaxesTheseRulesOfAll) {
  auto const all = createRuleset("all");
  auto const strict = createRuleset("strict");
  std::vector<std::string> relaxed;
  for (auto const& [id, entry] : strict->rules()) {
    // at() throws if "strict" names a rule that "all" lacks.
    Severity const inAll = all->rules().at(id).first;
    if (inAll != entry.first) {
      // A difference is allowed only where "all" says error, so "strict" can only lower a rule's
      // severity.
      EXPECT_EQ(inAll, Severity::error) << id;
      relaxed.push_back(id);
    }
  }
  EXPECT_THAT(relaxed,
              IsSupersetOf({"operation-security-defined", "operation-tags-defined",
                            "parameter-description-defined", "parameter-naming",
                            "path-parameters-on-items", "paths-max-count", "paths-max-depth"}));
}

TEST_F(RulesetTest, RecommendedIsAHandPickedPartOfAll) {
  auto const all = createRuleset("all");
  auto const recommended = createRuleset("recommended");
  for (auto const& entry : recommended->rules()) {
    // A count of 1 shows that each rule of "recommended" is also in "all".
    EXPECT_EQ(all->rules().count(entry.first), 1U) << entry.first;
  }
  // ElementsAre fixes both the members and the order in which rules() yields them, so a new error
  // rule in "recommended" must be added to this list.
  EXPECT_THAT(
      idsWith(*recommended, Severity::error),
      ElementsAre("info-defined", "no-content-response-defined", "openapi-json-schema-validation",
                  "operation-description-defined", "operation-id-defined", "operation-id-unique",
                  "operation-success-response", "parameters-unique", "path-parameters-defined",
                  "schema-enum-no-duplicates", "schema-enum-types", "schema-format-defined",
                  "schema-format-type-mismatch", "schema-no-additional-properties",
                  "standard-response-codes", "unambiguous-response-codes"));
}

TEST_F(RulesetTest, OnlyRecommendedSchemaConstraintsCarryOptions) {
  // setId is a std::string, not a char pointer, so the comparison below checks content rather than
  // addresses.
  for (std::string const setId : kBuiltinSets) {
    auto const set = createRuleset(setId);
    for (auto const& [id, entry] : set->rules()) {
      bool const expectOptions = setId == "recommended" && id == "schema-constraints";
      // A null options pointer means the entry has no options; only one entry in all four sets may
      // carry any.
      EXPECT_EQ(entry.second != nullptr, expectOptions) << setId << ": " << id;
    }
  }
  auto const recommended = createRuleset("recommended");
  jv::JV const* const options = recommended->rules().at("schema-constraints").second.get();
  auto const expected = jv::readString(
      R"({"integer": false, "number": true, "string": true, "array": false, "object": false})",
      FileFormat::JSON);
  EXPECT_TRUE(options->equal(expected->root()));
}

TEST_F(RulesetTest, ExtendingJsonApiRunsItsThreeRulesOnly) {
  std::ostringstream out;
  // Whatever the linter writes while it is configured goes to out, which the last check expects to
  // stay empty.
  Linter linter(out);
  auto const config = jv::readString(R"({"extends": ["json-api"]})", FileFormat::JSON);
  linter.setConfig(config->root());
  std::vector<std::string> enabled;
  // After the config names only "json-api" in "extends", the enabled rules must be exactly its
  // three.
  for (auto const& entry : linter.rules()) enabled.push_back(entry.first);
  EXPECT_THAT(enabled, ElementsAre("json-api/content-type", "json-api/resource-type-unique",
                                   "json-api/schema-validation"));
  EXPECT_THAT(out.str(), IsEmpty());
}

}  // namespace
}  // namespace corvane::openapi_lint
