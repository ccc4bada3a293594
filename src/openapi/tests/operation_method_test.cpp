/*
 * Tests the mapping between HttpMethod values and their lowercase keys, the error for a value
 * outside the table, exact-match key validation, and fmt formatting.
 */
#include "corvane/openapi/operation_method.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(OperationMethod, KeysFollowTheTableAndOthersAreRefused) {
  std::vector<std::string> keys;
  // Casting 0 through 7 shows the numeric order of the methods matches the table order listed in
  // the expectation.
  for (std::int32_t value = 0; value < 8; ++value) {
    keys.push_back(operationMethodToString(static_cast<HttpMethod>(value)));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"get", "put", "post", "delete", "options", "head",
                                            "patch", "trace"}));
  EXPECT_THAT([] { operationMethodToString(static_cast<HttpMethod>(9)); },
              ThrowsMessage<std::runtime_error>(StrEq("invalid operation key 9")));
}

TEST(OperationMethod, ValidKeysAreExact) {
  for (auto const& [method, key] : operationMethods) EXPECT_TRUE(isValidOperationMethod(key));
  // Validation is exact: case, surrounding spaces and methods outside the table such as connect
  // are all refused.
  for (char const* text : {"TRACE", "connect", "query", "", " get", "get "}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(isValidOperationMethod(text));
  }
}

TEST(OperationMethod, FormatsAsItsKeyIgnoringTheSpecification) {
  EXPECT_EQ(fmt::format("{}", HttpMethod::PATCH), "patch");
  // A right-aligned width of 8 would pad, but the formatter writes only the key.
  EXPECT_EQ(fmt::format("[{:>8}]", HttpMethod::GET), "[get]");
}

}  // namespace
}  // namespace corvane::openapi
