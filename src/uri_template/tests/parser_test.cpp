/*
 * Checks the URI template parser through three entry points: isValid answers yes or no, parse
 * returns the components of a valid template, and parse throws TemplateError with a message naming
 * the byte offset of the first fault. Each table pairs a text with its expected answer, and
 * SCOPED_TRACE labels a failing row with that text. The last test builds templates of more than a
 * hundred thousand characters and checks that both answers still come out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/uri_template/uri_template.h"

namespace corvane::uri_template {
namespace {

TEST(UriTemplateParserTest, AcceptsAndRejectsByRfc6570Syntax) {
  struct Case {
    std::string text;
    bool valid;
  };
  // Valid rows cover each allowed operator, prefix lengths at both ends of 1 to 9999, dotted and
  // percent-encoded names, and literals with bytes above ASCII. Invalid rows cover reserved
  // operators, empty or unclosed expressions, bad names and prefixes, and literal bytes outside
  // the allowed set.
  std::vector<Case> const cases = {
      {"", true},
      {"http://example.com/", true},
      {"/users/{id}", true},
      {"{+path}/here", true},
      {"{#frag}", true},
      {"X{.list*}", true},
      {"{/a,b}", true},
      {"{;x,y}", true},
      {"{?q,lang}", true},
      {"?fixed=yes{&x}", true},
      {"{var:1}{var:9999}", true},
      {"{a.b.c}", true},
      {"{%20a}", true},
      {"{_1}", true},
      {"caf\xC3\xA9/{x}", true},
      {"%41{x}", true},
      // Reserved operators and broken expressions.
      {"{=x}", false},
      {"{,x}", false},
      {"{!x}", false},
      {"{@x}", false},
      {"{|x}", false},
      {"{}", false},
      {"{x", false},
      {"x}", false},
      {"{x,}", false},
      {"{x y}", false},
      {"{a..b}", false},
      {"{.a.}", false},
      {"{x-y}", false},
      {"{x:0}", false},
      {"{x:10000}", false},
      {"{x:}", false},
      {"{x*:3}", false},
      {"{x:3*}", false},
      {"{{x}}", false},
      {"{%2}", false},
      {"{%zz}", false},
      // Literals outside the allowed set.
      {"a b", false},
      {"a<b", false},
      {"a|b", false},
      {"a^b", false},
      {"100%", false},
      {"%4", false},
      {"\xFF", false},
      {"\xC2\x85", false},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isValid(c.text), c.valid);
  }
}

TEST(UriTemplateParserTest, ParsedFormKeepsOperatorsAndModifiers) {
  // The template splits into four components in order: a literal, a path expression, a query
  // expression and a literal; a variable with no prefix reports prefixLength 0.
  Template const parsed = parse("/items{/id:3}{?fields*,q}end");
  ASSERT_EQ(parsed.components.size(), 4u);
  EXPECT_EQ(std::get<std::string>(parsed.components[0]), "/items");
  auto const& path = std::get<Expression>(parsed.components[1]);
  EXPECT_EQ(path.op, Operator::PathSegment);
  ASSERT_EQ(path.variables.size(), 1u);
  EXPECT_EQ(path.variables[0].name, "id");
  EXPECT_EQ(path.variables[0].prefixLength, 3u);
  EXPECT_FALSE(path.variables[0].explode);
  auto const& query = std::get<Expression>(parsed.components[2]);
  EXPECT_EQ(query.op, Operator::Query);
  ASSERT_EQ(query.variables.size(), 2u);
  EXPECT_EQ(query.variables[0].name, "fields");
  EXPECT_TRUE(query.variables[0].explode);
  EXPECT_EQ(query.variables[1].prefixLength, 0u);
  EXPECT_EQ(std::get<std::string>(parsed.components[3]), "end");
}

TEST(UriTemplateParserTest, ErrorsNameTheOffset) {
  struct Case {
    char const* text;
    char const* message;
  };
  // Offsets count bytes from 0. In "ab{x" the text ends at offset 4 with the expression still
  // open. In "{x:12345}" the digits 1234 at offsets 3 to 6 still give 1234, and the 5 at offset 7
  // makes 12345, the first value above 9999.
  std::vector<Case> const cases = {
      {"ab{x", "Unclosed expression at offset 4"},
      {"{=x}", "Reserved operator at offset 1"},
      {"a}", "Unmatched '}' at offset 1"},
      {"{x:0}", "Invalid prefix length at offset 3"},
      {"{x:12345}", "Prefix length above 9999 at offset 7"},
      {"a b", "Invalid literal character at offset 1"},
      {"{}", "Missing variable name at offset 1"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      (void)parse(c.text);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining rows are still
      // checked.
      ADD_FAILURE() << "no exception";
    } catch (TemplateError const& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(UriTemplateParserTest, LargeTemplatesAnswer) {
  std::string text;
  // 20,000 copies of this seven-character piece give 140,000 characters holding 20,000
  // expressions.
  for (int i = 0; i < 20'000; ++i) text += "a/{b,c}";
  EXPECT_TRUE(isValid(text));
  // A single unclosed brace at the very end must still be found after every earlier expression.
  EXPECT_FALSE(isValid(text + "{"));
  // One variable name of 200,000 characters inside a single expression.
  EXPECT_TRUE(isValid("{" + std::string(200'000, 'x') + "}"));
}

}  // namespace
}  // namespace corvane::uri_template
