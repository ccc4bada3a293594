#include "expression_json.h"

#include <string_view>

#include <nlohmann/json.hpp>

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

}  // namespace

std::string toExpressionJson(nlohmann::json const& value) {
  std::string const text = value.dump();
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
