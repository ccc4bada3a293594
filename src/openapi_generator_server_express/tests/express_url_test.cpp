#include "express_url.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane::openapi_generator::server_express {
namespace {

struct UrlCase {
  char const* name;
  char const* path;
  char const* expected;
};

UrlCase const kUrlCases[] = {
    {"OneParameter", "/pets/{petId}", "/pets/:petId"},
    {"ParametersKeepTheTextAroundThem", "/users/{userId}/orders/{orderId}.json",
     "/users/:userId/orders/:orderId.json"},
    {"EmptyBracesStay", "/files/{}", "/files/{}"},
    {"InnerOpeningBraceBelongsToTheName", "/a/{b{c}", "/a/:b{c"},
    {"UnclosedBraceStays", "/a/{b", "/a/{b"},
    {"NoBraces", "/pets/mine", "/pets/mine"},
    {"AdjacentParameters", "/{a}{b}", "/:a:b"},
    {"NothingElseIsEscaped", "/o'k\\{x}", "/o'k\\:x"},
    {"Root", "/", "/"},
};

class ExpressUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ExpressUrlTest, TurnsPathParametersIntoRouteParameters) {
  EXPECT_EQ(pathItemUrlToExpressUrlExp(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExpressUrlTest, ::testing::ValuesIn(kUrlCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_express
