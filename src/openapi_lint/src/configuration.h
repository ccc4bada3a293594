#pragma once

// What rules share for reading their options: the error for options a rule cannot use, and the
// naming-convention option word of the naming rules.

#include <string>
#include <string_view>

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi_lint/rule_configuration_error.h"

namespace corvane::openapi_lint {

// "camel", "const", "pascal", "snake", "kebab" or "header", exactly; any other word throws
// RuleConfigurationError "Unknown naming convention: <word>" for `ruleId`.
NamingConvention namingConventionFromString(std::string_view word, std::string const& ruleId);

}  // namespace corvane::openapi_lint
