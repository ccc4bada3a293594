#pragma once

// Rewriting names into one of six naming conventions. The converters do not share one word
// splitter: camelCase splits at separator bytes only, kebab-case (and snake_case, Header-Case) at
// every non-alphanumeric byte and before every capital, CONST_CASE by a rule of its own. Lint rules
// compare a name with its own conversion, so these rules are part of the contract.

#include <string>

namespace corvane {

// 0 (a default-initialised value) names no convention.
enum class NamingConvention {
  Camel = 1,
  Const = 2,
  Kebab = 3,
  Pascal = 4,
  Header = 5,
  Snake = 6,
};

// "camelCase", "CONST_CASE", "kebab-case", "PascalCase", "Header-Case" or "snake_case"; any
// other value is a contract failure that ends the process.
char const* conventionName(NamingConvention convention);
// The converter of `convention` applied to `name`; any other value ends the process.
std::string toConvention(std::string const& name, NamingConvention convention);

// Words are runs between the separators space - / _ { }; the first byte of the first word is
// lowered, that of every later word raised, the rest kept: "get /users/{id}" -> "getUsersId".
std::string toCamelCase(std::string const& name);
// toCamelCase with the first byte raised: "user_id" -> "UserId".
std::string toPascalCase(std::string const& name);
// Words start at any letter or digit and continue over lower-case letters and digits, so every
// capital starts a word: "XMLParser" -> "x-m-l-parser".
std::string toKebabCase(std::string const& name);
// toKebabCase with '_' between words.
std::string toSnakeCase(std::string const& name);
// toKebabCase with the first letter of every word raised: "content_type" -> "Content-Type".
std::string toHeaderCase(std::string const& name);
// Words break at separators and where a capital follows a lower-case letter or digit; a run of
// capitals stays one word: "fooBar2Baz" -> "FOO_BAR2_BAZ", "XMLParser" -> "XMLPARSER".
std::string toConstCase(std::string const& name);

}  // namespace corvane
