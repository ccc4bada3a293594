#pragma once

#include <string>
#include <string_view>

namespace corvane::regex_syntax {

// Rewrites the ECMAScript spellings of Unicode property escapes that the engine lacks into its
// own: `\p{Letter}` -> `\p{L}`, `\p{gc=Lu}` and `\p{General_Category=Uppercase_Letter}` ->
// `\p{Lu}`, `\p{Cased_Letter}` -> `\p{L&}`. Everything else is copied unchanged, escaped
// backslashes included, so `\\p{Letter}` stays a literal.
std::string translateEcmaScript(std::string_view pattern);

}  // namespace corvane::regex_syntax
