/*
 * Checks that OperationGrouper files each operation of a small YAML document once, either in a
 * named group or in the ungrouped list. A table of cases sets the criteria and the two skip
 * switches, runs the grouper on the parsed document, and compares its groups and ungrouped
 * operations as "method path" strings. Further tests cover reading the disabled flag only while
 * skipping is on, removing and resetting criteria, and parsing criterium names.
 */
#include "corvane/openapi_generator/operation_grouper.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/extensions.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"

namespace corvane::openapi_generator {
namespace {

using Criteria = std::vector<GroupingCriterium>;
using Operations = std::vector<std::string>;
using Groups = std::vector<std::pair<std::string, Operations>>;
constexpr auto kTag = GroupingCriterium::Tag;
constexpr auto kByExtension = GroupingCriterium::Extension;
constexpr auto kByUrl = GroupingCriterium::Url;

// Tags name groups only when the document declares them: "undeclared" never does.
constexpr char const* kGroupedDocument = R"(openapi: 3.1.0
info: {title: Pets, version: "1"}
tags: [{name: pets}, {name: store}, {name: Zebra}, {name: alpha}]
paths:
  /:
    get: {responses: {"200": {description: ok}}}
  /pets:
    get:
      tags: [undeclared, pets, store]
      responses: {"200": {description: ok}}
    post:
      tags: [undeclared]
      deprecated: true
      responses: {"200": {description: ok}}
  /pets/{petId}:
    x-corvane: {codegen: {controller-name: Users, disabled: true}}
    parameters: [{name: petId, in: path, required: true, schema: {type: string}}]
    get:
      tags: [store]
      x-corvane: {codegen: {controller-name: Admin}}
      responses: {"200": {description: ok}}
    delete:
      tags: [Zebra]
      x-corvane: {codegen: {disabled: false}}
      responses: {"200": {description: ok}}
  /store:
    get:
      tags: [alpha]
      x-corvane: {codegen: {disabled: true}}
      responses: {"200": {description: ok}}
)";

// Gives the method text, a space and the path, e.g. "get /pets/{petId}", which is the form the
// expected tables use.
std::string describe(openapi::OperationInfo const& info) {
  return openapi::operationMethodToString(info.method) + " " + info.path;
}

// Keeps the grouper's order, so the comparisons check order as well as membership.
Operations describe(std::vector<openapi::OperationInfo> const& operations) {
  Operations described;
  for (auto const& info : operations) described.push_back(describe(info));
  return described;
}

// One row: the criteria in the order they are added, the two skip switches, the expected groups in
// the grouper's order, and the ungrouped operations in walk order.
struct GroupingCase {
  char const* name;
  Criteria criteria;
  bool skipDeprecated;
  bool skipDisabled;
  Groups groups;
  Operations ungrouped;
};

// In the tag rows, get /pets lists undeclared first, so pets names its group, while post /pets has
// only undeclared tags and stays ungrouped. With extension first, get /pets/{petId} takes its
// operation's Admin over the path item's Users, and delete falls back to Users. When skipping
// disabled operations, delete is skipped even though its own flag is false, because its path
// item's flag is true.
GroupingCase const kGroupingCases[] = {
    {"NoCriteriaLeavesAllUngroupedInWalkOrder",
     {},
     false,
     false,
     {},
     {"get /", "get /pets", "post /pets", "get /pets/{petId}", "delete /pets/{petId}",
      "get /store"}},
    {"FirstDeclaredTagNamesTheGroup",
     {kTag},
     false,
     false,
     {{"Zebra", {"delete /pets/{petId}"}},
      {"alpha", {"get /store"}},
      {"pets", {"get /pets"}},
      {"store", {"get /pets/{petId}"}}},
     {"get /", "post /pets"}},
    {"OperationControllerThenPathItemControllerThenTag",
     {kByExtension, kTag},
     false,
     false,
     {{"Admin", {"get /pets/{petId}"}},
      {"Users", {"delete /pets/{petId}"}},
      {"alpha", {"get /store"}},
      {"pets", {"get /pets"}}},
     {"get /", "post /pets"}},
    {"UrlInCamelCaseAndRootAsEmptyName",
     {kByUrl},
     false,
     false,
     {{"", {"get /"}},
      {"pets", {"get /pets", "post /pets"}},
      {"petsPetId", {"get /pets/{petId}", "delete /pets/{petId}"}},
      {"store", {"get /store"}}},
     {}},
    {"SkipDeprecated",
     {kTag},
     true,
     false,
     {{"Zebra", {"delete /pets/{petId}"}},
      {"alpha", {"get /store"}},
      {"pets", {"get /pets"}},
      {"store", {"get /pets/{petId}"}}},
     {"get /"}},
    {"SkipDisabledByOperationOrPathItem",
     {kTag},
     false,
     true,
     {{"pets", {"get /pets"}}},
     {"get /", "post /pets"}},
};

class OperationGrouperTest : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(OperationGrouperTest, FilesEveryOperationOnce) {
  GroupingCase const& row = GetParam();
  auto const result = openapi::checkedReadFromString(kGroupedDocument, FileFormat::YAML);
  OperationGrouper grouper;
  // Rows add criteria in order, which sets their priority: the extension row puts controller names
  // ahead of tags.
  for (GroupingCriterium const criterium : row.criteria) grouper.addCriterium(criterium);
  grouper.skipDeprecatedOperations = row.skipDeprecated;
  grouper.skipDisabledOperations = row.skipDisabled;
  grouper.run(result->openapi.get());
  Groups groups;
  // Turns the groups into plain name and string pairs so that one EXPECT_EQ compares the whole
  // list, order included.
  for (auto const& [name, operations] : grouper.groups)
    groups.emplace_back(name, describe(operations));
  EXPECT_EQ(groups, row.groups);
  EXPECT_EQ(describe(grouper.ungrouped), row.ungrouped);
}

INSTANTIATE_TEST_SUITE_P(Criteria, OperationGrouperTest, ::testing::ValuesIn(kGroupingCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// "maybe" is not a boolean. With skipDisabledOperations off, run never reads the flag and leaves
// get /pets ungrouped. With it on, the same document throws ExtensionError.
TEST(OperationGrouper, DisabledFlagsAreNotReadWhileTheSwitchIsOff) {
  auto const result = openapi::checkedReadFromString(R"(openapi: 3.1.0
info: {title: Pets, version: "1"}
paths:
  /pets:
    x-corvane: {codegen: {disabled: maybe}}
    get: {responses: {"200": {description: ok}}}
)",
                                                     FileFormat::YAML);
  OperationGrouper grouper;
  grouper.run(result->openapi.get());
  EXPECT_EQ(describe(grouper.ungrouped), Operations{"get /pets"});

  OperationGrouper skipping;
  skipping.skipDisabledOperations = true;
  EXPECT_THAT([&] { skipping.run(result->openapi.get()); },
              ::testing::ThrowsMessage<openapi::extensions::ExtensionError>(
                  ::testing::StrEq("Extension '/codegen/disabled' does not represent a boolean")));
}

// Adding Tag twice and removing it once leaves only Url. Skipping deprecated operations is
// switched on so that the test can show reset turning it back off.
TEST(OperationGrouper, RemovingACriteriumRemovesEveryOccurrenceAndResetClearsAll) {
  auto const result = openapi::checkedReadFromString(kGroupedDocument, FileFormat::YAML);
  OperationGrouper grouper;
  grouper.addCriterium(kTag);
  grouper.addCriterium(kByUrl);
  grouper.addCriterium(kTag);
  grouper.removeCriterium(kTag);
  EXPECT_EQ(grouper.criteria, Criteria{kByUrl});
  grouper.skipDeprecatedOperations = true;
  grouper.run(result->openapi.get());
  // Uses ASSERT because, if run made no groups, the emptiness checks after reset would prove
  // nothing.
  ASSERT_FALSE(grouper.groups.empty());
  grouper.reset();
  EXPECT_TRUE(grouper.groups.empty());
  EXPECT_TRUE(grouper.ungrouped.empty());
  EXPECT_TRUE(grouper.criteria.empty());
  EXPECT_FALSE(grouper.skipDeprecatedOperations);
}

// The lowercase text "extension" parses to Extension, and an unknown text such as "path" throws a
// runtime_error that quotes it.
TEST(GroupingCriterium, UnknownTextIsNamedInTheError) {
  EXPECT_EQ(groupCriteriumFromString("extension"), kByExtension);
  EXPECT_THAT([] { groupCriteriumFromString("path"); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  ::testing::StrEq("Unknown grouping criterium: path")));
}

}  // namespace
}  // namespace corvane::openapi_generator
