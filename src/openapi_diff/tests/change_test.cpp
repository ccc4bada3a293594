/*
 * Tests the text forms and sorting helpers for change records. It covers the enumerator-to-word
 * functions for change types, targets and severities, and the predicates and converters that file
 * each change type under add, remove or modified. It also checks the defaults the Change
 * constructors give to name and index, and how Change::target() maps a node's type to a target.
 * Death tests confirm that values outside an enumeration abort, with a message that names the
 * source file doing the conversion. KindOnlyNode supplies a node that carries nothing but a
 * NodeType, so target() can be tested without parsing a document.
 */
#include "corvane/openapi_diff/change.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/node.h"
#include "formatters/utils.h"

namespace corvane::openapi_diff {
namespace {

using openapi::NodeType;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Any kind of node will do: the target only looks at the node type.
class KindOnlyNode : public openapi::Node {
 public:
  explicit KindOnlyNode(NodeType type) : Node(nullptr, type) {}
};

TEST(ChangeWords, ChangeTypesPrintTheirEnumeratorNames) {
  char const* const expected[] = {"added",           "removed",           "modified",
                                  "property_added",  "property_removed",  "property_modified",
                                  "key_added",       "key_removed",       "key_modified",
                                  "element_added",   "element_removed",   "element_modified",
                                  "extension_added", "extension_removed", "extension_modified"};
  // Values 1 to 15 cover every named change type, and expected[value - 1] pairs 1 with "added".
  // The values 0 and 16 are left to the death test below.
  for (int value = 1; value <= 15; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(changeTypeToString(static_cast<ChangeType>(value)), expected[value - 1]);
  }
}

TEST(ChangeWords, TargetsPrintSnakeCaseWords) {
  std::string joined;
  // The 31 targets, 0 to 30, are each followed by a space, so the expected string also ends in a
  // space.
  for (int value = 0; value <= 30; ++value)
    joined += targetToString(static_cast<ChangeTarget>(value)) + " ";
  EXPECT_EQ(joined,
            "openapi info contact license server server_variable components paths path_item "
            "operation external_documentation parameter request_body media_type encoding "
            "responses response callback example link header tag reference schema discriminator "
            "xml security_scheme oauth_flows oauth_flow security_requirement webhook ");
}

TEST(ChangeWords, SeveritiesPrintHyphenatedWordsAndHeadlines) {
  struct Row {
    ChangeSeverity severity;
    char const* word;
    char const* headline;
  };
  // The class name of each severity equals its word, and only the headline differs.
  Row const rows[] = {{ChangeSeverity::none, "none", "No changes"},
                      {ChangeSeverity::non_functional, "non-functional", "Non-functional changes"},
                      {ChangeSeverity::non_breaking, "non-breaking", "Non-breaking changes"},
                      {ChangeSeverity::breaking, "breaking", "Breaking changes"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.word);
    EXPECT_EQ(severityToString(row.severity), row.word);
    EXPECT_EQ(severityToClassName(row.severity), row.word);
    EXPECT_EQ(severityDescription(row.severity), row.headline);
    // severityFromString inverts severityToString for all four severities.
    EXPECT_EQ(severityFromString(row.word), row.severity);
  }
}

// The underscore spelling and a capitalised word are both refused, and the message repeats the
// input exactly as given.
TEST(ChangeWords, SeverityFromStringAcceptsOnlyTheHyphenatedWords) {
  EXPECT_THAT(
      [] { severityFromString("non_breaking"); },
      ThrowsMessage<std::invalid_argument>(StrEq("Unsupported severity level: non_breaking")));
  EXPECT_THAT([] { severityFromString("Breaking"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Unsupported severity level: Breaking")));
}

// EXPECT_DEATH matches its pattern against the dying process's error output. Change types and
// targets fail inside formatters/utils, while a severity fails in the change source.
TEST(ChangeWordsDeathTest, ValuesOutsideTheEnumerationsEndTheProcess) {
  EXPECT_DEATH(changeTypeToString(static_cast<ChangeType>(0)), "formatters/utils");
  EXPECT_DEATH(changeTypeToString(static_cast<ChangeType>(16)), "formatters/utils");
  EXPECT_DEATH(targetToString(static_cast<ChangeTarget>(31)), "formatters/utils");
  EXPECT_DEATH(severityToString(static_cast<ChangeSeverity>(4)), "src/openapi_diff/src/change");
}

TEST(ChangeTypes, PredicatesSortEveryTypeIntoItsFamilyAndKind) {
  // Columns: add, remove, property, key, element, extension.
  struct Row {
    int type;
    char const* flags;
  };
  // For example, type 4 reads "a-p---", so property_added counts as both an add and a property
  // type. The modified types 3, 6, 9, 12 and 15 set neither a nor r, and 0 and 16 match no
  // predicate.
  Row const rows[] = {{0, "------"},  {1, "a-----"},  {2, "-r----"},  {3, "------"},
                      {4, "a-p---"},  {5, "-rp---"},  {6, "--p---"},  {7, "a--k--"},
                      {8, "-r-k--"},  {9, "---k--"},  {10, "a---e-"}, {11, "-r--e-"},
                      {12, "----e-"}, {13, "a----x"}, {14, "-r---x"}, {15, "-----x"},
                      {16, "------"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.type);
    auto const type = static_cast<ChangeType>(row.type);
    std::string const actual = {
        isAddType(type) ? 'a' : '-',      isRemoveType(type) ? 'r' : '-',
        isPropertyType(type) ? 'p' : '-', isKeyType(type) ? 'k' : '-',
        isElementType(type) ? 'e' : '-',  isExtensionType(type) ? 'x' : '-'};
    EXPECT_EQ(actual, row.flags);
  }
}

TEST(ChangeTypes, ConversionsKeepAddAndRemoveAndMakeAllElseModified) {
  for (int value = 1; value <= 15; ++value) {
    SCOPED_TRACE(value);
    auto const type = static_cast<ChangeType>(value);
    // kind is 0 for added, 1 for removed and 2 for everything else. For value 5
    // (property_removed), kind is 1, so toKeyType gives 8 and toElementType gives 11.
    int const kind = value == 1 ? 0 : value == 2 ? 1 : 2;
    EXPECT_EQ(static_cast<int>(toPropertyType(type)), 4 + kind);
    EXPECT_EQ(static_cast<int>(toKeyType(type)), 7 + kind);
    EXPECT_EQ(static_cast<int>(toElementType(type)), 10 + kind);
    // toKeyTypeClass keeps add and remove only for property types: 4 maps to 7 and 5 maps to 8.
    // Every other value, including plain added (1), maps to 9.
    int const classKind = value == 4 ? 0 : value == 5 ? 1 : 2;
    EXPECT_EQ(static_cast<int>(toKeyTypeClass(type)), 7 + classKind);
  }
}

TEST(Change, ConstructorsSetEitherNameOrIndex) {
  Pos const pos{3, 7};
  Change const plain(ChangeType::modified, ChangeSeverity::breaking, ConfigKey::info_title, pos,
                     nullptr);
  // Without a name or an index, name stays empty and index holds the size_t maximum as its "no
  // index" value.
  EXPECT_EQ(plain.name, "");
  EXPECT_EQ(plain.index, std::numeric_limits<std::size_t>::max());
  Change const named(ChangeType::key_added, ChangeSeverity::none, ConfigKey::paths, pos, nullptr,
                     std::string("/pets"));
  EXPECT_EQ(named.name, "/pets");
  EXPECT_EQ(named.index, std::numeric_limits<std::size_t>::max());
  Change const indexed(ChangeType::element_removed, ChangeSeverity::none, ConfigKey::openapi_tags,
                       pos, nullptr, std::size_t{2});
  EXPECT_EQ(indexed.name, "");
  EXPECT_EQ(indexed.index, 2U);
  EXPECT_EQ(indexed.pos, pos);
}

TEST(Change, TargetFoldsNodeSubKindsIntoTheirBaseKind) {
  struct Row {
    NodeType node;
    char const* target;
  };
  // Sub-kinds fold into their base target, so QueryParameter and CookieParameter both give
  // "parameter", and the implicit and password flows both give "oauth_flow".
  Row const rows[] = {{NodeType::OpenAPI, "openapi"},
                      {NodeType::ExternalDocumentation, "external_documentation"},
                      {NodeType::Parameter, "parameter"},
                      {NodeType::QueryParameter, "parameter"},
                      {NodeType::CookieParameter, "parameter"},
                      {NodeType::RequestBody, "request_body"},
                      {NodeType::Callback, "callback"},
                      {NodeType::Tag, "tag"},
                      {NodeType::Schema, "schema"},
                      {NodeType::XML, "xml"},
                      {NodeType::SecurityScheme, "security_scheme"},
                      {NodeType::ApiKeySecurityScheme, "security_scheme"},
                      {NodeType::OpenIdConnectSecurityScheme, "security_scheme"},
                      {NodeType::OAuthFlows, "oauth_flows"},
                      {NodeType::ImplicitOAuthFlow, "oauth_flow"},
                      {NodeType::PasswordOAuthFlow, "oauth_flow"},
                      {NodeType::SecurityRequirement, "security_requirement"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.target);
    KindOnlyNode const node(row.node);
    Change const change(ChangeType::added, ChangeSeverity::none, ConfigKey::openapi_openapi, Pos{},
                        &node);
    EXPECT_EQ(targetToString(change.target()), row.target);
  }
  // With a null node, target() falls back to openapi.
  Change const documentChange(ChangeType::property_modified, ChangeSeverity::none,
                              ConfigKey::openapi_openapi, Pos{}, nullptr);
  EXPECT_EQ(documentChange.target(), ChangeTarget::openapi);
}

TEST(ChangeDeathTest, AReferenceNodeHasNoTarget) {
  KindOnlyNode const reference(NodeType::Reference);
  Change const change(ChangeType::added, ChangeSeverity::none, ConfigKey::openapi_openapi, Pos{},
                      &reference);
  // A Reference node has no target of its own, so target() aborts with "Unsupported node type".
  EXPECT_DEATH(change.target(), "Unsupported node type");
}

}  // namespace
}  // namespace corvane::openapi_diff
