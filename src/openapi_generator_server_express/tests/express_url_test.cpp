/*
 * Checks the conversion of document paths to router paths with table-driven cases. The first table
 * gives each path, the router path both conversion functions must return, and the route's
 * parameters in path order. The second table gives, for each slash-separated segment, the count of
 * literal bytes and of parameters that toExpressRoute reports. Each row's name becomes its test's
 * name.
 */
#include "express_url.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi_generator::server_express {
namespace {

// One path case. Its name is used as the gtest name, so it must be a unique identifier.
struct UrlCase {
  char const* name;
  char const* path;
  // Compared with toExpressRoute's path and with pathItemUrlToExpressUrlExp's result alike, so the
  // two functions must agree on every case.
  char const* expected;
  // "routerName=documentName" per parameter, in path order.
  std::vector<std::string> parameters;
};

// Hyphens become underscores, and a mapped name that meets an earlier one is numbered: in
// "/{a-b}/{a_b}" the first becomes a_b, so the second gets a_b_2. Text the router would read as
// syntax gets a backslash. A word character right after a parameter becomes a \x escape of its
// code, as the "b" in "/{a}b" becomes \x62, so it is not read as part of the name. Empty or
// unclosed braces are literal text and are percent-encoded.
UrlCase const kUrlCases[] = {
    {"OneParameter", "/pets/{petId}", "/pets/:petId", {"petId=petId"}},
    {"ParametersKeepTheTextAroundThem",
     "/users/{userId}/orders/{orderId}.json",
     "/users/:userId/orders/:orderId.json",
     {"userId=userId", "orderId=orderId"}},
    {"NoBraces", "/pets/mine", "/pets/mine", {}},
    {"Root", "/", "/", {}},
    {"AdjacentParameters", "/{a}{b}", "/:a:b", {"a=a", "b=b"}},
    // Names the router does not accept are mapped, and numbered when they meet.
    {"HyphenInTheName", "/users/{user-id}", "/users/:user_id", {"user_id=user-id"}},
    {"InnerOpeningBraceBelongsToTheName", "/a/{b{c}", "/a/:b_c", {"b_c=b{c"}},
    {"MappedNamesMeet", "/{a-b}/{a_b}", "/:a_b/:a_b_2", {"a_b=a-b", "a_b_2=a_b"}},
    {"NameOfSeparatorsOnly", "/{-}", "/:param", {"param=-"}},
    // Express keeps parameters on a plain object, where only "__proto__" is no member.
    {"PrototypeName",
     "/{__proto__}/{__proto___2}",
     "/:__proto___2/:__proto___2_2",
     {"__proto___2=__proto__", "__proto___2_2=__proto___2"}},
    {"OtherInheritedNames",
     "/{constructor}/{hasOwnProperty}/{toString}",
     "/:constructor/:hasOwnProperty/:toString",
     {"constructor=constructor", "hasOwnProperty=hasOwnProperty", "toString=toString"}},
    // Literal text the router would read as pattern syntax.
    {"ColonInASegment", "/v1/items:batchGet", "/v1/items\\:batchGet", {}},
    {"Parentheses", "/a(b)/incidentReport()", "/a\\(b\\)/incidentReport\\(\\)", {}},
    {"UnbalancedParenthesis", "/a(", "/a\\(", {}},
    {"Operators", "/p+q*r$s^t|u[v]", "/p\\+q\\*r\\$s\\^t\\|u\\[v\\]", {}},
    {"Backslash", "/o'k\\{x}", "/o'k\\\\:x", {"x=x"}},
    {"WordAfterAParameter", "/{a}b/{c}_d", "/:a\\x62/:c\\x5fd", {"a=a", "c=c"}},
    // Text a client sends percent-encoded.
    {"QuestionMark", "/r?s", "/r%3Fs", {}},
    {"EmptyBraces", "/files/{}", "/files/%7B%7D", {}},
    {"UnclosedBrace", "/a/{b", "/a/%7Bb", {}},
    {"BlankAndHash", "/a b#c", "/a%20b%23c", {}},
    {"OutsideAscii", "/caf\xc3\xa9", "/caf%C3%A9", {}},
    {"LoneSurrogate", "/\xed\xa0\x80", "/%EF%BF%BD", {}},
};

class ExpressUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ExpressUrlTest, MatchesExactlyTheDocumentsPath) {
  // Computed once, so the path and the parameters are checked from the same route.
  ExpressRoute const route = toExpressRoute(GetParam().path);
  EXPECT_EQ(route.path, GetParam().expected);
  EXPECT_EQ(pathItemUrlToExpressUrlExp(GetParam().path), GetParam().expected);
  // Flattened to "router=document" strings, so a lost, extra or reordered parameter fails, and so
  // does either name alone being wrong.
  std::vector<std::string> parameters;
  for (RouteParameter const& parameter : route.parameters) {
    parameters.push_back(parameter.routerName + "=" + parameter.documentName);
  }
  EXPECT_THAT(parameters, ::testing::ElementsAreArray(GetParam().parameters));
}

INSTANTIATE_TEST_SUITE_P(Paths, ExpressUrlTest, ::testing::ValuesIn(kUrlCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// One segments case, listing "LITERAL_BYTES+PARAMETERS" per segment.
struct SegmentsCase {
  char const* name;
  char const* path;
  // "LITERAL_BYTES+PARAMETERS" per segment.
  std::vector<std::string> segments;
};

// A leading "/" gives an empty first segment, so "/" has two and "pets" only one. A trailing slash
// adds an empty last one. "items:batchGet" counts 14 bytes, its unescaped length. "{name}.{ext}"
// is 1 byte and 2 parameters. "{}" is 2 literal bytes, and "{a/b}" stays one segment despite its
// slash.
SegmentsCase const kSegmentsCases[] = {
    {"Root", "/", {"0+0", "0+0"}},
    {"LiteralAndParameterSegments", "/pets/{petId}", {"0+0", "4+0", "0+1"}},
    {"ParametersInsideASegment", "/files/{name}.{ext}", {"0+0", "5+0", "1+2"}},
    {"TrailingSlash", "/t/{x}/", {"0+0", "1+0", "0+1", "0+0"}},
    // Counted as the document has them, before escaping.
    {"EscapedText", "/v1/items:batchGet", {"0+0", "2+0", "14+0"}},
    {"EmptyBracesAreText", "/files/{}", {"0+0", "5+0", "2+0"}},
    {"SlashInAParameterName", "/{a/b}/c", {"0+0", "0+1", "1+0"}},
    {"NoLeadingSlash", "pets", {"4+0"}},
};

class RouteSegmentsTest : public ::testing::TestWithParam<SegmentsCase> {};

TEST_P(RouteSegmentsTest, CountLiteralBytesAndParameters) {
  std::vector<std::string> segments;
  for (RouteSegment const& segment : toExpressRoute(GetParam().path).segments) {
    // Both counts are kept, so a case fails if either is wrong.
    segments.push_back(std::to_string(segment.literalBytes) + "+" +
                       std::to_string(segment.parameters));
  }
  EXPECT_THAT(segments, ::testing::ElementsAreArray(GetParam().segments));
}

INSTANTIATE_TEST_SUITE_P(Paths, RouteSegmentsTest, ::testing::ValuesIn(kSegmentsCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_express
