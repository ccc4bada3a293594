/*
 * Checks the name converters against tables of inputs and the exact strings they must give, with
 * one test per convention. Every table runs through expectConversions, which calls the converter
 * on each input and tags any failure with that input. The dispatch test requires toConvention and
 * conventionName to agree with the direct converters for all six conventions. The death test
 * requires values outside those six to abort with an unreachable-code message.
 */
#include "corvane/foundation/naming_convention.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using std::string_literals::operator""s;

// One row of a table: the input name and the exact string the converter must return for it.
struct ConversionCase {
  std::string name;
  std::string expected;
};

// Takes the converter as a plain function pointer, so any of the to...Case functions with the
// signature std::string(std::string const&) fits; an empty table checks nothing.
void expectConversions(std::string (*convert)(std::string const&),
                       std::vector<ConversionCase> const& cases) {
  for (auto const& c : cases) {
    // PrintToString quotes and escapes the input, so a failing row whose input is empty, all
    // separators or bytes above ASCII still shows which row it was.
    SCOPED_TRACE(testing::PrintToString(c.name));
    EXPECT_EQ(convert(c.name), c.expected);
  }
}

// Capitals never split a word here: "XMLParser" only has its first byte lowered, giving
// "xMLParser". A dot is kept, so "a.b" stays whole, while underscore, hyphen, slash, braces and
// space separate and are dropped. An input of separators alone gives "".
TEST(NamingConventionTest, CamelCaseSplitsOnlyAtSeparators) {
  expectConversions(toCamelCase, {
                                     {"", ""},
                                     {"user_id", "userId"},
                                     {"get /users/{id}", "getUsersId"},
                                     {"Foo Bar", "fooBar"},
                                     {"XMLParser", "xMLParser"},
                                     {"a.b", "a.b"},
                                     {"--a--b--", "aB"},
                                     {"{id}", "id"},
                                     {"already camelCase", "alreadyCamelCase"},
                                     {"x-\xC3\xA9t\xC3\xA9", "x\xC3\xA9t\xC3\xA9"},
                                     {"_-/{} ", ""},
                                 });
}

// Agrees with camelCase except that the first byte is raised; "_" gives "" because nothing is left
// to raise.
TEST(NamingConventionTest, PascalCaseRaisesTheFirstByte) {
  expectConversions(toPascalCase, {
                                      {"", ""},
                                      {"user_id", "UserId"},
                                      {"_", ""},
                                      {"User_id", "UserId"},
                                      {"get /users/{id}", "GetUsersId"},
                                  });
}

// Every capital starts a word, so "User ID" gives "user-i-d" and "ABC" gives "a-b-c". Digits join
// the word before them: "Foo2Bar" gives "foo2-bar" and "2fa" stays as it is. A dot separates,
// unlike in camelCase, and bytes above ASCII also act as a separator and are dropped, so the last
// row gives "a-b".
TEST(NamingConventionTest, KebabCaseStartsAWordAtEveryCapital) {
  expectConversions(toKebabCase, {
                                     {"", ""},
                                     {"userId", "user-id"},
                                     {"user_id", "user-id"},
                                     {"User ID", "user-i-d"},
                                     {"Foo2Bar", "foo2-bar"},
                                     {"x.y", "x-y"},
                                     {"XMLParser", "x-m-l-parser"},
                                     {"ABC", "a-b-c"},
                                     {"abc123", "abc123"},
                                     {"__", ""},
                                     {"2fa", "2fa"},
                                     {"a\xC3\xA9"
                                      "b",
                                      "a-b"},
                                 });
}

// snake_case is kebab-case with underscores for hyphens, and Header-Case raises the first byte of
// each kebab word; a word that starts with a digit, as in "2fa-code", keeps that digit unchanged.
TEST(NamingConventionTest, SnakeAndHeaderCaseBuildOnKebabCase) {
  expectConversions(toSnakeCase,
                    {{"", ""}, {"userId", "user_id"}, {"X-Rate-Limit", "x_rate_limit"}});
  expectConversions(toHeaderCase, {
                                      {"", ""},
                                      {"userId", "User-Id"},
                                      {"content_type", "Content-Type"},
                                      {"x-request-id", "X-Request-Id"},
                                      {"2fa-code", "2fa-Code"},
                                  });
}

// Unlike kebab-case, a run of capitals stays one word: "XMLParser" gives "XMLPARSER", while "aBC"
// gives "A_BC". Repeated separators collapse to one underscore. A dot is kept inside "a.b", yet
// ".b" gives "".
TEST(NamingConventionTest, ConstCaseKeepsRunsOfCapitalsTogether) {
  expectConversions(toConstCase, {
                                     {"", ""},
                                     {"userId", "USER_ID"},
                                     {"user-id", "USER_ID"},
                                     {"fooBar2Baz", "FOO_BAR2_BAZ"},
                                     {"aBC", "A_BC"},
                                     {"XMLParser", "XMLPARSER"},
                                     {"a.b", "A.B"},
                                     {".b", ""},
                                     {"foo  bar", "FOO_BAR"},
                                     {"foo--Bar", "FOO_BAR"},
                                     {"ABC", "ABC"},
                                     {"already_CONST", "ALREADY_CONST"},
                                     {"v2Api", "V2_API"},
                                     {"get /users/{id}", "GET_USERS_ID"},
                                 });
}

// Each row pairs a convention with its display name and its direct converter, so toConvention must
// return exactly what the direct function returns on the same five inputs, including "" and "a.b".
TEST(NamingConventionTest, ToConventionDispatchesToTheConverter) {
  struct Case {
    NamingConvention convention;
    char const* displayName;
    std::string (*convert)(std::string const&);
  };
  std::vector<Case> const cases = {
      {NamingConvention::Camel, "camelCase", toCamelCase},
      {NamingConvention::Const, "CONST_CASE", toConstCase},
      {NamingConvention::Kebab, "kebab-case", toKebabCase},
      {NamingConvention::Pascal, "PascalCase", toPascalCase},
      {NamingConvention::Header, "Header-Case", toHeaderCase},
      {NamingConvention::Snake, "snake_case", toSnakeCase},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.displayName);
    EXPECT_STREQ(conventionName(c.convention), c.displayName);
    // operator""s makes each element a std::string, so the braced list deduces as an
    // initializer_list of std::string for the range-for.
    for (std::string const& name : {"userId"s, "XMLParser"s, "get /users/{id}"s, ""s, "a.b"s}) {
      EXPECT_EQ(toConvention(name, c.convention), c.convert(name)) << name;
    }
  }
}

// Casting 0 and 7 into the enum reaches the unhandled branch of both functions. The anchored
// pattern requires the message to begin the output, name the source file and allow any line
// number.
TEST(NamingConventionDeathTest, UnknownConventionIsAContractFailure) {
  EXPECT_DEATH(toConvention("x", static_cast<NamingConvention>(0)),
               "^Unreachable code at src/foundation/src/naming_convention.cpp:[0-9]+\n");
  EXPECT_DEATH(conventionName(static_cast<NamingConvention>(7)),
               "^Unreachable code at src/foundation/src/naming_convention.cpp:[0-9]+\n");
}

}  // namespace
}  // namespace corvane
