/*
 * Rewrites the Unicode property names of ECMAScript `\p{...}` and `\P{...}` escapes into the short
 * General_Category names that the regex engine understands, and copies everything else byte for
 * byte. A single scan passes over the pattern. Each backslash is taken together with the character
 * after it, so an escaped backslash cannot start a property escape.
 */
#include "regex_syntax.h"

#include <array>
#include <utility>

namespace corvane::regex_syntax {

namespace {

// The General_Category values by their long names and ECMAScript aliases.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> generalCategories = {{
    {"Cased_Letter", "L&"},
    {"LC", "L&"},
    {"Close_Punctuation", "Pe"},
    {"Connector_Punctuation", "Pc"},
    {"Control", "Cc"},
    {"cntrl", "Cc"},
    {"Currency_Symbol", "Sc"},
    {"Dash_Punctuation", "Pd"},
    {"Decimal_Number", "Nd"},
    {"digit", "Nd"},
    {"Enclosing_Mark", "Me"},
    {"Final_Punctuation", "Pf"},
    {"Format", "Cf"},
    {"Initial_Punctuation", "Pi"},
    {"Letter", "L"},
    {"Letter_Number", "Nl"},
    {"Line_Separator", "Zl"},
    {"Lowercase_Letter", "Ll"},
    {"Mark", "M"},
    {"Combining_Mark", "M"},
    {"Math_Symbol", "Sm"},
    {"Modifier_Letter", "Lm"},
    {"Modifier_Symbol", "Sk"},
    {"Nonspacing_Mark", "Mn"},
    {"Number", "N"},
    {"Open_Punctuation", "Ps"},
    {"Other", "C"},
    {"Other_Letter", "Lo"},
    {"Other_Number", "No"},
    {"Other_Punctuation", "Po"},
    {"Other_Symbol", "So"},
    {"Paragraph_Separator", "Zp"},
    {"Private_Use", "Co"},
    {"Punctuation", "P"},
    {"punct", "P"},
    {"Separator", "Z"},
    {"Space_Separator", "Zs"},
    {"Spacing_Mark", "Mc"},
    {"Surrogate", "Cs"},
    {"Symbol", "S"},
    {"Titlecase_Letter", "Lt"},
    {"Uppercase_Letter", "Lu"},
}};

std::string_view shortCategoryName(std::string_view name) {
  // Exact, case-sensitive comparison against the long names. A name that is not in the table comes
  // back unchanged, so "Lu" or a script name goes on for the engine to judge.
  for (auto const& [longName, shortName] : generalCategories) {
    if (name == longName) return shortName;
  }
  return name;
}

// The property of `\p{...}` in the engine's spelling.
std::string_view translateProperty(std::string_view property) {
  // "gc=Lu" gives "Lu", and "General_Category=Uppercase_Letter" also gives "Lu"; other property
  // forms such as script names pass through unchanged.
  for (std::string_view prefix : {std::string_view("General_Category="), std::string_view("gc=")}) {
    if (property.starts_with(prefix)) return shortCategoryName(property.substr(prefix.size()));
  }
  return shortCategoryName(property);
}

}  // namespace

std::string translateEcmaScript(std::string_view pattern) {
  std::string result;
  result.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    char const c = pattern[i];
    // A backslash at the very end of the pattern is copied as it stands.
    if (c != '\\' || i + 1 >= pattern.size()) {
      result += c;
      ++i;
      continue;
    }
    char const escaped = pattern[i + 1];
    bool const property =
        (escaped == 'p' || escaped == 'P') && i + 2 < pattern.size() && pattern[i + 2] == '{';
    // Searches for the closing brace from just after the opening one. Without a closing brace the
    // escape is copied two bytes at a time like any other.
    std::size_t const close = property ? pattern.find('}', i + 3) : std::string_view::npos;
    if (close != std::string_view::npos) {
      result += '\\';
      result += escaped;
      result += '{';
      // Only the name between the braces is rewritten: `\P{Letter}` becomes `\P{L}`.
      result += translateProperty(pattern.substr(i + 3, close - (i + 3)));
      result += '}';
      i = close + 1;
      continue;
    }
    // The escape and its character go out together, so in `\\p{Letter}` the second backslash is
    // consumed here and the following `p{` stays literal text.
    result += c;
    result += escaped;
    i += 2;
  }
  return result;
}

}  // namespace corvane::regex_syntax
