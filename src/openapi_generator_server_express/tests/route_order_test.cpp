/*
 * Checks that routeRegistrationOrder puts operations in the order the router must register them,
 * returned as "method routerPath" strings. The cases show the rules: a literal segment comes
 * before a parameter, and the leftmost differing segment decides. More literal text in a segment
 * wins, and a shorter path comes first. Routes alike in shape go in path order, then method order.
 */
#include "route_order.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi_generator::server_express {
namespace {

// One ordering case, with operations in module order and the expected registration order.
struct OrderCase {
  char const* name;
  std::vector<std::pair<HttpMethod, std::string>> operations;  // as the modules hold them
  std::vector<std::string> expected;
};

// In the files case, readme (6 literal bytes) comes before {stem}.json (5 and 1 parameter),
// {name}.{ext} (1 and 2) and {id} (0 and 1). In the last case /c comes first, being shorter.
// /a/{id} then precedes /b/{id} by path, and get precedes trace and delete by method.
OrderCase const kOrderCases[] = {
    {"LiteralSegmentBeforeParameter",
     {{HttpMethod::GET, "/a/{x}"}, {HttpMethod::GET, "/a/b"}},
     {"get /a/b", "get /a/:x"}},
    {"LeftmostDifferenceDecides",
     {{HttpMethod::GET, "/m/{x}/n"}, {HttpMethod::GET, "/m/k/{y}"}},
     {"get /m/k/:y", "get /m/:x/n"}},
    {"TextWithParametersBetween",
     {{HttpMethod::GET, "/files/{id}"},
      {HttpMethod::GET, "/files/{name}.{ext}"},
      {HttpMethod::GET, "/files/{stem}.json"},
      {HttpMethod::GET, "/files/readme"}},
     {"get /files/readme", "get /files/:stem.json", "get /files/:name.:ext", "get /files/:id"}},
    {"EscapedColonIsLiteral",
     {{HttpMethod::GET, "/v1/{item}"}, {HttpMethod::POST, "/v1/items:batchGet"}},
     {"post /v1/items\\:batchGet", "get /v1/:item"}},
    {"TrailingSlash",
     {{HttpMethod::GET, "/t/{x}/"}, {HttpMethod::GET, "/t/u"}},
     {"get /t/u", "get /t/:x/"}},
    {"EmptyBracesAreLiteral",
     {{HttpMethod::GET, "/{x}"}, {HttpMethod::GET, "/{}"}},
     {"get /%7B%7D", "get /:x"}},
    {"ShorterPathFirst",
     {{HttpMethod::GET, "/a/{x}"}, {HttpMethod::GET, "/a"}},
     {"get /a", "get /a/:x"}},
    {"AlikeInPathThenMethodOrder",
     {{HttpMethod::DELETE, "/b/{id}"},
      {HttpMethod::GET, "/b/{id}"},
      {HttpMethod::GET, "/a/{id}"},
      {HttpMethod::TRACE, "/c"},
      {HttpMethod::GET, "/c"}},
     {"get /c", "trace /c", "get /a/:id", "get /b/:id", "delete /b/:id"}},
    {"None", {}, {}},
};

class RouteOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RouteOrderTest, PutsTheMoreLiteralMatchFirst) {
  std::vector<openapi::OperationInfo> operations;
  // Only method and path are set, since they are all the ordering reads. Every other field keeps
  // its default.
  for (auto const& [method, path] : GetParam().operations) {
    openapi::OperationInfo info;
    info.method = method;
    info.path = path;
    operations.push_back(info);
  }
  // ElementsAreArray also checks the count, so an empty input must give an empty result.
  EXPECT_THAT(routeRegistrationOrder(operations), ::testing::ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_express
