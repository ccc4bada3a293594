// Description quality, path template names and random identifiers.

#include "utils.h"

#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuration.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/number/number.h"
#include "uuidgen.h"

namespace corvane::openapi_lint {
namespace {

using ::testing::ElementsAre;

// One call of isValidDescription: text, where nullopt means absent, and the minimum length in
// bytes, with the expected verdict.
struct DescriptionCase {
  char const* name;
  std::optional<std::string> text;
  long minLength;
  bool valid;
};

std::vector<DescriptionCase> const kDescriptionCases = {
    {"Absent", std::nullopt, 1, false},
    {"Empty", "", 1, false},
    {"BlanksTabsAndLineFeeds", " \t\n \r\f\v   ", 3, false},
    {"PlaceholderUpperCase", "TODO", 3, false},
    {"PlaceholderMixedCase", "FixMe", 3, false},
    {"PlaceholderLowerCase", "tbd", 3, false},
    {"PlaceholderWithBlanksPasses", " TODO ", 3, true},
    {"ExactlyMinimumBytes", "0123456789", 10, true},
    {"OneByteShort", "012345678", 10, false},
    {"MultiByteCountsBytes",
     "Gr\xc3\xb6\xc3\x9f"
     "e und",
     10, true},
};

class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, JudgesText) {
  // The minimum is passed as number::Number, the type minimalDescriptionLength returns.
  EXPECT_EQ(isValidDescription(GetParam().text, number::Number(GetParam().minLength)),
            GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, DescriptionTest, ::testing::ValuesIn(kDescriptionCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(MinimalDescriptionLength, AcceptsPositiveNumbers) {
  auto const twenty = jv::readString("20", FileFormat::JSON);
  number::Number const minLength = minimalDescriptionLength(twenty->root(), "r");
  // An option of 20 read from JSON lets 20 bytes pass and fails 19.
  EXPECT_FALSE(isValidDescription(std::string(19, 'x'), minLength));
  EXPECT_TRUE(isValidDescription(std::string(20, 'x'), minLength));
  auto const fraction = jv::readString("10.5", FileFormat::JSON);
  // A fractional minimum is not rounded down: 10 bytes fail against 10.5.
  EXPECT_FALSE(
      isValidDescription(std::string(10, 'x'), minimalDescriptionLength(fraction->root(), "r")));
}

TEST(MinimalDescriptionLength, RejectsOtherOptionsForTheRule) {
  struct Row {
    char const* json;
    char const* message;
  };
  // Zero and negative numbers get one message, and every non-number JSON type gets another.
  Row const rows[] = {{"0", "Minimal description length must be a positive number"},
                      {"-5", "Minimal description length must be a positive number"},
                      {"\"20\"", "Options must be a number"},
                      {"true", "Options must be a number"},
                      {"[20]", "Options must be a number"},
                      {"{\"min\": 20}", "Options must be a number"}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.json);
    auto const options = jv::readString(row.json, FileFormat::JSON);
    try {
      minimalDescriptionLength(options->root(), "tag-description-defined");
      ADD_FAILURE() << "no exception";
    } catch (RuleConfigurationError const& error) {
      EXPECT_STREQ(error.what(), row.message);
      // The rule id passed in comes back on the error, so the report can name the rule.
      EXPECT_EQ(error.ruleId(), "tag-description-defined");
    }
  }
  // A null options pointer gets a message of its own, separate from a wrong type.
  EXPECT_THAT([] { minimalDescriptionLength(nullptr, "r"); },
              ::testing::ThrowsMessage<RuleConfigurationError>(
                  ::testing::StrEq("Options must not be null")));
}

TEST(PathParameterNames, CollectsBracedNames) {
  struct Row {
    char const* path;
    std::set<std::string> expected;
  };
  // Duplicate names collapse, "{}" gives an empty name, and an unclosed brace gives nothing. In
  // "/{a{b}", the name runs from the first '{' to the next '}', so the inner brace is kept.
  Row const rows[] = {{"/users/{id}/posts/{postId}", {"id", "postId"}},
                      {"/a/{id}/b/{id}", {"id"}},
                      {"/{}", {""}},
                      {"/{open", {}},
                      {"/{a{b}", {"a{b"}}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.path);
    std::set<std::string> names;
    pathParameterNames(row.path, names);
    EXPECT_EQ(names, row.expected);
  }
}

TEST(PathParameterNames, KeepsNamesAlreadyInTheSet) {
  std::set<std::string> names{"old"};
  pathParameterNames("/{new}", names);
  // Existing names are kept rather than cleared, and std::set yields them in sorted order, which
  // is why "new" comes before "old".
  EXPECT_THAT(names, ElementsAre("new", "old"));
}

// The layout is 36 characters, with dashes at 8, 13, 18 and 23. Position 14 holds the version
// digit 4, position 19 the variant digit (one of 8, 9, a or b), and every other position holds
// lower-case hex.
TEST(GenerateUuidV4, HasVersionFourLayout) {
  std::string const uuid = generateUuidV4();
  ASSERT_EQ(uuid.size(), 36U);
  for (std::size_t i = 0; i < uuid.size(); ++i) {
    SCOPED_TRACE(i);
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(uuid[i], '-');
    } else if (i == 14) {
      EXPECT_EQ(uuid[i], '4');
    } else if (i == 19) {
      EXPECT_NE(std::string("89ab").find(uuid[i]), std::string::npos);
    } else {
      EXPECT_NE(std::string("0123456789abcdef").find(uuid[i]), std::string::npos);
    }
  }
  // Two calls must give different identifiers.
  EXPECT_NE(generateUuidV4(), uuid);
}

}  // namespace
}  // namespace corvane::openapi_lint
