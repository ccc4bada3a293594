// Severity words and the naming-convention option word.

#include "corvane/openapi_lint/types.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuration.h"

namespace corvane::openapi_lint {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The short words are accepted, but converting back always gives the full word.
TEST(Severity, ReadsFullAndShortWords) {
  EXPECT_EQ(severityFromString("error"), Severity::error);
  EXPECT_EQ(severityFromString("err"), Severity::error);
  EXPECT_EQ(severityFromString("warning"), Severity::warning);
  EXPECT_EQ(severityFromString("warn"), Severity::warning);
  EXPECT_EQ(severityToString(Severity::warning), "warning");
  EXPECT_EQ(severityToString(Severity::error), "error");
}

TEST(Severity, RejectsOtherSpellings) {
  // Matching is case-sensitive, and the empty word is rejected like any unknown one, with the same
  // message.
  for (char const* word : {"Error", "WARNING", "", "fatal"}) {
    SCOPED_TRACE(word);
    EXPECT_THAT([&] { severityFromString(word); },
                ThrowsMessage<std::runtime_error>(StrEq("Invalid severity")));
  }
}

TEST(NamingConvention, ReadsTheSixWords) {
  // The second argument is the rule id, which is used only in the error message.
  EXPECT_EQ(namingConventionFromString("camel", "r"), NamingConvention::Camel);
  EXPECT_EQ(namingConventionFromString("const", "r"), NamingConvention::Const);
  EXPECT_EQ(namingConventionFromString("pascal", "r"), NamingConvention::Pascal);
  EXPECT_EQ(namingConventionFromString("snake", "r"), NamingConvention::Snake);
  EXPECT_EQ(namingConventionFromString("kebab", "r"), NamingConvention::Kebab);
  EXPECT_EQ(namingConventionFromString("header", "r"), NamingConvention::Header);
}

TEST(NamingConvention, UnknownWordNamesItAndTheRule) {
  // Neither the camel-case spelling nor a capital letter is accepted.
  for (char const* word : {"camelCase", "Camel"}) {
    SCOPED_TRACE(word);
    try {
      namingConventionFromString(word, "parameter-naming");
      FAIL() << "no exception";
    } catch (RuleConfigurationError const& error) {
      // The message names only the word, while the rule id is carried separately by the error.
      EXPECT_EQ(std::string(error.what()), std::string("Unknown naming convention: ") + word);
      EXPECT_EQ(error.ruleId(), "parameter-naming");
    }
  }
}

}  // namespace
}  // namespace corvane::openapi_lint
