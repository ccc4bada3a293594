/*
 * Converts between HTTP methods and their text keys with a linear search of the operationMethods
 * table, in either direction.
 */
#include "corvane/openapi/operation_method.h"

#include <stdexcept>

#include <fmt/format.h>

namespace corvane::openapi {

std::string operationMethodToString(HttpMethod method) {
  for (auto const& [candidate, key] : operationMethods) {
    if (candidate == method) return std::string(key);
  }
  // A method missing from the table throws, and the message carries its integer value.
  throw std::runtime_error(
      fmt::format("invalid operation key {}", static_cast<std::int32_t>(method)));
}

bool isValidOperationMethod(std::string_view text) {
  for (auto const& entry : operationMethods) {
    if (entry.second == text) return true;
  }
  return false;
}

}  // namespace corvane::openapi
