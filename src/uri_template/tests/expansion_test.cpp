/*
 * Checks expand against RFC 6570's examples, grouped one test per operator. Further tests cover
 * UTF-8 values, prefix cuts at character boundaries, existing triplets, and names made by
 * encodeVariableName. expectExpansions parses each template, expands it with one shared set of
 * variables (or a test's own set) and compares the result exactly. SCOPED_TRACE names the failing
 * template.
 */
#include "corvane/uri_template/expansion.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::uri_template {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct ExpansionCase {
  char const* text;
  char const* expected;
};

// The variables of RFC 6570's examples (section 3.2).
Variables const& rfcVariables() {
  // Built once and shared by every test. "undef" and "bar" are left out on purpose so they are
  // undefined; "empty" (defined) and "empty_keys" (undefined) show the difference between the two
  // kinds of empty.
  static Variables const variables = {
      {"count", List{"one", "two", "three"}},
      {"dom", List{"example", "com"}},
      {"dub", "me/too"},
      {"hello", "Hello World!"},
      {"half", "50%"},
      {"var", "value"},
      {"who", "fred"},
      {"base", "http://example.com/home/"},
      {"path", "/foo/bar"},
      {"list", List{"red", "green", "blue"}},
      {"keys", Pairs{{"semi", ";"}, {"dot", "."}, {"comma", ","}}},
      {"v", "6"},
      {"x", "1024"},
      {"y", "768"},
      {"empty", ""},
      {"empty_keys", Pairs{}},
  };
  return variables;
}

// A template that does not parse throws out of the loop and fails the test rather than comparing.
void expectExpansions(std::vector<ExpansionCase> const& cases,
                      Variables const& variables = rfcVariables()) {
  for (auto const& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(expand(parse(row.text), variables), row.expected);
  }
}

// With no operator the separator is a comma, so "{count*}" expands the same as "{count}"; with
// '/', '?' and the others, explode changes the output.
TEST(UriTemplateExpansion, VariableExpansionOfLists) {
  expectExpansions({
      {"{count}", "one,two,three"},
      {"{count*}", "one,two,three"},
      {"{/count}", "/one,two,three"},
      {"{/count*}", "/one/two/three"},
      {"{;count}", ";count=one,two,three"},
      {"{;count*}", ";count=one;count=two;count=three"},
      {"{?count}", "?count=one,two,three"},
      {"{?count*}", "?count=one&count=two&count=three"},
      {"{&count*}", "&count=one&count=two&count=three"},
  });
}

// "O{empty}X" gives "OX" because the empty value writes nothing, while "?{x,empty}" keeps the
// separator before it. An undefined variable drops its separator as well.
TEST(UriTemplateExpansion, SimpleStringExpansion) {
  expectExpansions({
      {"{var}", "value"},
      {"{hello}", "Hello%20World%21"},
      {"{half}", "50%25"},
      {"O{empty}X", "OX"},
      {"O{undef}X", "OX"},
      {"{x,y}", "1024,768"},
      {"{x,hello,y}", "1024,Hello%20World%21,768"},
      {"?{x,empty}", "?1024,"},
      {"?{x,undef}", "?1024"},
      {"?{undef,y}", "?768"},
      {"{var:3}", "val"},
      {"{var:30}", "value"},
      {"{list}", "red,green,blue"},
      {"{list*}", "red,green,blue"},
      {"{keys}", "semi,%3B,dot,.,comma,%2C"},
      {"{keys*}", "semi=%3B,dot=.,comma=%2C"},
  });
}

// "{+half}" still gives "50%25" because "50%" holds no triplet. "{base}" encodes every ':' and
// '/'.
TEST(UriTemplateExpansion, ReservedExpansion) {
  expectExpansions({
      {"{+var}", "value"},
      {"{+hello}", "Hello%20World!"},
      {"{+half}", "50%25"},
      {"{base}index", "http%3A%2F%2Fexample.com%2Fhome%2Findex"},
      {"{+base}index", "http://example.com/home/index"},
      {"O{+empty}X", "OX"},
      {"O{+undef}X", "OX"},
      {"{+path}/here", "/foo/bar/here"},
      {"here?ref={+path}", "here?ref=/foo/bar"},
      {"up{+path}{var}/here", "up/foo/barvalue/here"},
      {"{+x,hello,y}", "1024,Hello%20World!,768"},
      {"{+path,x}/here", "/foo/bar,1024/here"},
      {"{+path:6}/here", "/foo/b/here"},
      {"{+list}", "red,green,blue"},
      {"{+list*}", "red,green,blue"},
      {"{+keys}", "semi,;,dot,.,comma,,"},
      {"{+keys*}", "semi=;,dot=.,comma=,"},
  });
}

// The leading '#' is written for a defined empty value ("foo#") and left out when nothing is
// defined ("foo").
TEST(UriTemplateExpansion, FragmentExpansion) {
  expectExpansions({
      {"{#var}", "#value"},
      {"{#hello}", "#Hello%20World!"},
      {"{#half}", "#50%25"},
      {"foo{#empty}", "foo#"},
      {"foo{#undef}", "foo"},
      {"{#x,hello,y}", "#1024,Hello%20World!,768"},
      {"{#path,x}/here", "#/foo/bar,1024/here"},
      {"{#path:6}/here", "#/foo/b/here"},
      {"{#list}", "#red,green,blue"},
      {"{#list*}", "#red,green,blue"},
      {"{#keys}", "#semi,;,dot,.,comma,,"},
      {"{#keys*}", "#semi=;,dot=.,comma=,"},
  });
}

// An empty associative array is undefined, so no '.' is written, exploded or not.
TEST(UriTemplateExpansion, LabelExpansion) {
  expectExpansions({
      {"{.who}", ".fred"},
      {"{.who,who}", ".fred.fred"},
      {"{.half,who}", ".50%25.fred"},
      {"www{.dom*}", "www.example.com"},
      {"X{.var}", "X.value"},
      {"X{.empty}", "X."},
      {"X{.undef}", "X"},
      {"X{.var:3}", "X.val"},
      {"X{.list}", "X.red,green,blue"},
      {"X{.list*}", "X.red.green.blue"},
      {"X{.keys}", "X.semi,%3B,dot,.,comma,%2C"},
      {"X{.keys*}", "X.semi=%3B.dot=..comma=%2C"},
      {"X{.empty_keys}", "X"},
      {"X{.empty_keys*}", "X"},
  });
}

// ":4" cuts "/foo/bar" to "/foo" before encoding, which then gives "%2Ffoo".
TEST(UriTemplateExpansion, PathSegmentExpansion) {
  expectExpansions({
      {"{/who}", "/fred"},
      {"{/who,who}", "/fred/fred"},
      {"{/half,who}", "/50%25/fred"},
      {"{/who,dub}", "/fred/me%2Ftoo"},
      {"{/var}", "/value"},
      {"{/var,empty}", "/value/"},
      {"{/var,undef}", "/value"},
      {"{/var,x}/here", "/value/1024/here"},
      {"{/var:1,var}", "/v/value"},
      {"{/list}", "/red,green,blue"},
      {"{/list*}", "/red/green/blue"},
      {"{/list*,path:4}", "/red/green/blue/%2Ffoo"},
      {"{/keys}", "/semi,%3B,dot,.,comma,%2C"},
      {"{/keys*}", "/semi=%3B/dot=./comma=%2C"},
  });
}

// ';' writes a bare name for an empty value, unlike '?' and '&', which add '='.
TEST(UriTemplateExpansion, PathStyleParameterExpansion) {
  expectExpansions({
      {"{;who}", ";who=fred"},
      {"{;half}", ";half=50%25"},
      {"{;empty}", ";empty"},
      {"{;v,empty,who}", ";v=6;empty;who=fred"},
      {"{;v,bar,who}", ";v=6;who=fred"},
      {"{;x,y}", ";x=1024;y=768"},
      {"{;x,y,empty}", ";x=1024;y=768;empty"},
      {"{;x,y,undef}", ";x=1024;y=768"},
      {"{;hello:5}", ";hello=Hello"},
      {"{;list}", ";list=red,green,blue"},
      {"{;list*}", ";list=red;list=green;list=blue"},
      {"{;keys}", ";keys=semi,%3B,dot,.,comma,%2C"},
      {"{;keys*}", ";semi=%3B;dot=.;comma=%2C"},
  });
}

// When every variable is undefined, even the leading '?' is left out.
TEST(UriTemplateExpansion, FormStyleQueryExpansion) {
  expectExpansions({
      {"{?who}", "?who=fred"},
      {"{?half}", "?half=50%25"},
      {"{?x,y}", "?x=1024&y=768"},
      {"{?x,y,empty}", "?x=1024&y=768&empty="},
      {"{?x,y,undef}", "?x=1024&y=768"},
      {"{?var:3}", "?var=val"},
      {"{?list}", "?list=red,green,blue"},
      {"{?list*}", "?list=red&list=green&list=blue"},
      {"{?keys}", "?keys=semi,%3B,dot,.,comma,%2C"},
      {"{?keys*}", "?semi=%3B&dot=.&comma=%2C"},
      {"{?undef,empty_keys}", ""},
  });
}

TEST(UriTemplateExpansion, FormStyleQueryContinuation) {
  expectExpansions({
      {"{&who}", "&who=fred"},
      {"{&half}", "&half=50%25"},
      {"?fixed=yes{&x}", "?fixed=yes&x=1024"},
      {"{&x,y,empty}", "&x=1024&y=768&empty="},
      {"{&var:3}", "&var=val"},
      {"{&list}", "&list=red,green,blue"},
      {"{&list*}", "&list=red&list=green&list=blue"},
      {"{&keys}", "&keys=semi,%3B,dot,.,comma,%2C"},
      {"{&keys*}", "&semi=%3B&dot=.&comma=%2C"},
  });
}

// The prefix counts characters, so ":1" keeps two bytes and ":2" keeps three. The literal's
// triplets are copied as written, and the variable is found under its encoded name.
TEST(UriTemplateExpansion, EncodesUtf8AndCutsPrefixesAtCharacters) {
  Variables const variables = {
      {"word", "\xC3\x9Cn\xC3\xAF"},  // three characters in five bytes
      {"escaped", "a%2Fb%zz"},
      {"literal%2Dname", "10"},
  };
  expectExpansions(
      {
          {"{word}", "%C3%9Cn%C3%AF"},
          {"{word:1}", "%C3%9C"},
          {"{word:2}", "%C3%9Cn"},
          {"{+word:3}", "%C3%9Cn%C3%AF"},
          // Reserved expansion keeps triplets that are already there, and only those.
          {"{escaped}", "a%252Fb%25zz"},
          {"{+escaped}", "a%2Fb%25zz"},
          {"caf%C3%A9{?literal%2Dname}", "caf%C3%A9?literal%2Dname=10"},
      },
      variables);
}

// Each encoded name must parse as a variable name, and an expansion must find it under that same
// key and write it back unchanged.
TEST(UriTemplateExpansion, EncodedNamesExpandAsVariables) {
  struct Row {
    char const* name;
    char const* encoded;
  };
  Row const rows[] = {
      {"page-size", "page%2Dsize"},
      {"enterprise-team", "enterprise%2Dteam"},
      {"filter[status]", "filter%5Bstatus%5D"},
      {"a.b_c1", "a.b_c1"},
      {".a", "%2Ea"},
      {"a.", "a%2E"},
      {"a..b", "a%2E%2Eb"},
      {"x~y z", "x%7Ey%20z"},
      {"\xC3\xA9", "%C3%A9"},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    std::string const encoded = encodeVariableName(row.name);
    EXPECT_EQ(encoded, row.encoded);
    Variables const variables = {{encoded, "v"}};
    EXPECT_EQ(expand(parse("/p{?" + encoded + "}"), variables), "/p?" + encoded + "=v");
  }
  // The empty text is the one input encodeVariableName refuses, and the message must match
  // exactly.
  EXPECT_THAT([] { encodeVariableName(""); },
              ThrowsMessage<TemplateError>(StrEq("Empty variable name")));
}

}  // namespace
}  // namespace corvane::uri_template
