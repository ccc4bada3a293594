#pragma once

// The HTTP methods under which a path item holds its operations, in the order it lists them, and
// their keys in a document.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace corvane {

enum class HttpMethod : std::int32_t {
  GET = 0,
  PUT = 1,
  POST = 2,
  DELETE = 3,
  OPTIONS = 4,
  HEAD = 5,
  PATCH = 6,
  TRACE = 7,
};

}  // namespace corvane

namespace corvane::openapi {

// The reader walks this table, in this order, to find the operation properties of a path item.
inline constexpr std::array<std::pair<HttpMethod, std::string_view>, 8> operationMethods{{
    {HttpMethod::GET, "get"},
    {HttpMethod::PUT, "put"},
    {HttpMethod::POST, "post"},
    {HttpMethod::DELETE, "delete"},
    {HttpMethod::OPTIONS, "options"},
    {HttpMethod::HEAD, "head"},
    {HttpMethod::PATCH, "patch"},
    {HttpMethod::TRACE, "trace"},
}};

// The lower-case key of `method`; throws std::runtime_error "invalid operation key N" for a value
// outside the enumeration.
std::string operationMethodToString(HttpMethod method);
// Whether `text` is exactly one of the eight keys (case-sensitive).
bool isValidOperationMethod(std::string_view text);

}  // namespace corvane::openapi

// Writes the method's key; a string's format specification is accepted and not applied.
template <>
struct fmt::formatter<corvane::HttpMethod> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(corvane::HttpMethod method, FormatContext& context) const -> decltype(context.out()) {
    std::string const key = corvane::openapi::operationMethodToString(method);
    return std::copy(key.begin(), key.end(), context.out());
  }
};
