#pragma once

// The option of the schema naming rules: one convention word.

#include <string>

#include "corvane/foundation/naming_convention.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_lint {

// The convention a string option names (namingConventionFromString). Throws RuleConfigurationError
// for `ruleId`: "Options must not be null", "Options must be a string", "Unknown naming
// convention: <word>".
NamingConvention readNamingOption(jv::JV const* options, std::string const& ruleId);

}  // namespace corvane::openapi_lint
