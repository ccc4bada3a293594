// JSON for Astro expressions: only the braces and angle brackets inside strings change.

#include "expression_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::openapi_generator::doc_html {
namespace {

using nlohmann::json;

TEST(ExpressionJson, EscapesInsideStringsOnly) {
  struct Row {
    json value;
    char const* text;
  };
  Row const rows[] = {
      {json::object(), "{}"},
      {{{"a", {1, 2.5, nullptr}}}, R"({"a":[1,2.5,null]})"},
      {{{"k}", "<b>{x}</b>"}}, R"({"k\u007d":"\u003cb\u003e\u007bx\u007d\u003c/b\u003e"})"},
      // An escaped quote does not end the string; an escaped backslash does not escape the quote.
      {{{"q", "\"}"}, {"r", "\\"}}, R"({"q":"\"\u007d","r":"\\"})"},
      {json("\\\"{"), R"("\\\"\u007b")"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(toExpressionJson(row.value), row.text);
    EXPECT_EQ(json::parse(toExpressionJson(row.value)), row.value);
  }
}

TEST(ExpressionJson, LoneSurrogatesBecomeReplacementCharacters) {
  // "\ud800" as the reader keeps it, in a key and in a value.
  json const value = {{"k\xED\xA0\x80", {"\xED\xBF\xBFx"}}};
  EXPECT_EQ(toExpressionJson(value), "{\"k\xEF\xBF\xBD\":[\"\xEF\xBF\xBDx\"]}");
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
