/*
 * Checks makeResource: the two default pairs when there is no input, and how the variable's
 * entries are split, trimmed, decoded, skipped, or made to replace a default.
 */
#include "resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::telemetry {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ResourceTest, DefaultsWithoutEnvironment) {
  Pairs const expected = {{"service.name", "unknown_service"}, {"telemetry.sdk.language", "cpp"}};
  EXPECT_EQ(makeResource(nullptr), expected);
  EXPECT_EQ(makeResource(""), expected);
}

TEST(ResourceTest, EnvironmentPairsAddOrReplace) {
  struct Case {
    char const* environment;
    Pairs expected;
  };
  // In case two, the empty entry, "novalue" and "=x" are dropped, "e=" keeps an empty value, and
  // the %2C inside k's value stays part of that value. In case three, a line break, whether raw or
  // encoded, comes out as the text "%0A".
  std::vector<Case> const cases = {
      {"service.name=api, deployment.environment = prod",
       {{"service.name", "api"},
        {"telemetry.sdk.language", "cpp"},
        {"deployment.environment", "prod"}}},
      {"k=a%20b%2Cc,,novalue,=x,e=",
       {{"service.name", "unknown_service"},
        {"telemetry.sdk.language", "cpp"},
        {"k", "a b,c"},
        {"e", ""}}},
      // A record line stays one line, whatever the variable holds.
      {"evil=a%0Ab\nc",
       {{"service.name", "unknown_service"},
        {"telemetry.sdk.language", "cpp"},
        {"evil", "a%0Ab%0Ac"}}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.environment);
    EXPECT_EQ(makeResource(c.environment), c.expected);
  }
}

}  // namespace
}  // namespace corvane::telemetry
