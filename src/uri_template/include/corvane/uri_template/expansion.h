#pragma once

// Expansion of parsed URI templates (RFC 6570, levels 1 to 4).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "corvane/uri_template/uri_template.h"

namespace corvane::uri_template {

using List = std::vector<std::string>;
// An associative array; its pairs expand in the order given.
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Value = std::variant<std::string, List, Pairs>;
// Keyed by the variable names as the template writes them, percent-encoded triplets included.
using Variables = std::map<std::string, Value, std::less<>>;

// Expands every expression of the template with the given values; literals are copied. A
// variable that is absent, or an empty list or associative array, is undefined and skipped,
// separator included; an empty string is defined. Values are UTF-8 text; each byte that an
// expression may not carry as it is becomes a percent-encoded triplet. A prefix modifier counts
// characters, not bytes, and does not apply to lists and associative arrays. Never fails.
std::string expand(Template const& parsed, Variables const& variables);

// A variable name for any non-empty text: letters, digits and '_' stay, a '.' stays between two
// other characters, every other byte is percent-encoded ("page-size" gives "page%2Dsize").
// Expanding a named expression writes the name in this encoded form. Throws TemplateError for
// an empty text, which no name can stand for.
std::string encodeVariableName(std::string_view name);

}  // namespace corvane::uri_template
