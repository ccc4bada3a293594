#pragma once

// Readers of the number options several rules share: the minimal description length of the
// description rules and the limits of the path rules.

#include <string>

#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_lint {

// A JSON number greater than zero, else RuleConfigurationError for `ruleId`: "Options must not be
// null", "Options must be a number", or `notPositiveMessage`. A fraction is kept as it is.
number::Number readPositiveNumber(jv::JV const* options, std::string const& ruleId,
                                  char const* notPositiveMessage);

// The option of operation-, parameter- and tag-description-defined.
number::Number readMinDescriptionLength(jv::JV const* options, std::string const& ruleId);

}  // namespace corvane::openapi_lint
