#pragma once

// Java names: variable names made from names in a document, qualified names split and checked,
// and string literals.

#include <string>
#include <string_view>
#include <utility>

namespace corvane::code_morph::java {

// The reserved words and their replacements, searched in order for an exact match.
extern std::pair<std::string_view, std::string_view> const reservedWordsMapping[58];

// An ASCII identifier; reserved words are not rejected.
bool isValidVariableName(std::string const& name);
// One of the language's keywords or literals ("class", "goto", "true", "_", …); the contextual
// keywords ("record", "var", …) are identifiers.
bool isKeyword(std::string_view name);
// A package name segment made from a name of a document: camelCase of the name (toCamelCase),
// every run of bytes other than ASCII letters, digits and "_" replaced by one "_", "_" put in front
// of a leading digit, a leading upper-case letter lower-cased, and "_" appended to a keyword
// ("class_"); a name that leaves nothing gives "_0". Different names may give one segment:
// callers that need unique segments number them.
std::string toPackageSegment(std::string const& name);
// camelCase of the name, a reserved word replaced by its table entry. What still is no identifier
// (a name from a document such as "+1") has every other byte replaced by "_" and, when it starts
// with a digit, a "_" put in front; the empty name stays empty, and a name that leaves nothing or
// "_" alone (a keyword) becomes "_1". Different names may thus give the same variable name: callers
// that need unique names number them (uniqueName).
std::string toVariableName(std::string const& name);
// A Java type name made from a phrase of a document that may hold any character: the same fallback
// as toVariableName, on a PascalCase name.
std::string toClassName(std::string const& name);
// `name` itself when `isTaken` says it is free, else the first free one of name2, name3, ...
template <typename IsTaken>
std::string uniqueName(std::string const& name, IsTaken const& isTaken) {
  if (!isTaken(name)) return name;
  for (int number = 2;; ++number) {
    std::string candidate = name + std::to_string(number);
    if (!isTaken(candidate)) return candidate;
  }
}

std::string packageNameFromQName(std::string const& qname);
std::string classNameFromQName(std::string const& qname);
bool isValidPackageName(std::string const& name);
bool isValidClassName(std::string const& name);
// Throw std::invalid_argument "Invalid package name: 'NAME'" / "Invalid class name: 'NAME'".
void validatePackageName(std::string const& name);
void validateClassName(std::string const& name);

// A double-quoted Java string literal that compiles to exactly `text` (UTF-8): backslash and quote
// escaped, controls as octal escapes, everything outside ASCII as \uXXXX escapes (so neither the
// source encoding nor the compiler's early \u translation can change it).
std::string toJavaStringLiteral(std::string_view text);

}  // namespace corvane::code_morph::java
