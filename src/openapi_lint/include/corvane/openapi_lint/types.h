#pragma once

// How serious a lint finding is, and the words configurations and reports use for it.

#include <cstdint>
#include <string>

namespace corvane::openapi_lint {

enum class Severity : std::int32_t { warning = 0, error = 1 };

// Where a built-in rule stands in the rule sets "all" and "strict". A rule class that declares
// these as `static constexpr BuiltInSeverities Severities` is in both sets once registered.
struct BuiltInSeverities {
  Severity all;
  Severity strict;
};

// "error" or "err", "warning" or "warn", exactly; any other text throws std::runtime_error
// "Invalid severity".
Severity severityFromString(std::string const& text);
// "warning" or "error".
std::string severityToString(Severity severity);

}  // namespace corvane::openapi_lint
