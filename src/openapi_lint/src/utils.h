#pragma once

// Helpers several rules share: what counts as a meaningful description, the names in braces of a
// path template, and the minimal-length option of the description rules.

#include <optional>
#include <set>
#include <string>

#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_lint {

// The options of the description rules: a positive number, the smallest acceptable byte length
// (10 when a rule gets no options). Throws RuleConfigurationError for `ruleId`: "Options must not
// be null", "Options must be a number", "Minimal description length must be a positive number".
// Fractions are kept: 10.5 asks for 11 bytes.
number::Number minimalDescriptionLength(jv::JV const* options, std::string const& ruleId);

// False for no text, the empty text, a text shorter than `minLength` bytes, a text of white space
// only, and the placeholders TODO, FIXME and TBD in any letter case.
bool isValidDescription(std::optional<std::string> const& description,
                        number::Number const& minLength);

// Adds the text between each "{" and the next "}" of `path` to `names` ("{a{b}" gives "a{b", "{}"
// the empty name); an unclosed brace adds nothing.
void pathParameterNames(std::string const& path, std::set<std::string>& names);

}  // namespace corvane::openapi_lint
