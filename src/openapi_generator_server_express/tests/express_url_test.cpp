#include "express_url.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi_generator::server_express {
namespace {

struct UrlCase {
  char const* name;
  char const* path;
  char const* expected;
  // "routerName=documentName" per parameter, in path order.
  std::vector<std::string> parameters;
};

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
  ExpressRoute const route = toExpressRoute(GetParam().path);
  EXPECT_EQ(route.path, GetParam().expected);
  EXPECT_EQ(pathItemUrlToExpressUrlExp(GetParam().path), GetParam().expected);
  std::vector<std::string> parameters;
  for (RouteParameter const& parameter : route.parameters) {
    parameters.push_back(parameter.routerName + "=" + parameter.documentName);
  }
  EXPECT_THAT(parameters, ::testing::ElementsAreArray(GetParam().parameters));
}

INSTANTIATE_TEST_SUITE_P(Paths, ExpressUrlTest, ::testing::ValuesIn(kUrlCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_express
