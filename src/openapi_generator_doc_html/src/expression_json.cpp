#include "expression_json.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "valid_text.h"

namespace corvane::openapi_generator::doc_html {

namespace {

std::string_view escapeOf(char c) {
  switch (c) {
    case '{':
      return "\\u007b";
    case '}':
      return "\\u007d";
    case '<':
      return "\\u003c";
    case '>':
      return "\\u003e";
    default:
      return {};
  }
}

// The library refuses bytes that are no UTF-8 when it serialises; values are copied and repaired
// only then, since template data reaches here repaired already.
std::string dumpValid(nlohmann::json const& value) {
  try {
    return value.dump();
  } catch (nlohmann::json::type_error const&) {
    nlohmann::json valid = value;
    replaceLoneSurrogatesIn(valid);
    return valid.dump();
  }
}

}  // namespace

std::string toExpressionJson(nlohmann::json const& value) {
  std::string const text = dumpValid(value);
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  for (char const c : text) {
    std::string_view const escape = inString && !escaped ? escapeOf(c) : std::string_view();
    if (!escape.empty()) {
      out += escape;
      continue;
    }
    out += c;
    if (escaped) {
      escaped = false;
    } else if (c == '\\') {
      escaped = inString;
    } else if (c == '"') {
      inString = !inString;
    }
  }
  return out;
}

}  // namespace corvane::openapi_generator::doc_html
