/*
 * Maps a naming-convention option word to its NamingConvention by exact comparison against a fixed
 * table, and throws an error tied to the rule for anything else.
 */
#include "configuration.h"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace corvane::openapi_lint {

NamingConvention namingConventionFromString(std::string_view word, std::string const& ruleId) {
  static constexpr std::array<std::pair<std::string_view, NamingConvention>, 6> kWords{{
      {"camel", NamingConvention::Camel},
      {"const", NamingConvention::Const},
      {"pascal", NamingConvention::Pascal},
      {"snake", NamingConvention::Snake},
      {"kebab", NamingConvention::Kebab},
      {"header", NamingConvention::Header},
  }};
  // A linear scan over the six entries; the match is case-sensitive, so "Camel" falls through to
  // the throw.
  for (auto const& [name, convention] : kWords) {
    if (word == name) return convention;
  }
  // The rejected word goes into the message, and the rule id travels with the error.
  throw RuleConfigurationError(ruleId, fmt::format("Unknown naming convention: {}", word));
}

}  // namespace corvane::openapi_lint
