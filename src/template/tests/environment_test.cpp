/*
 * Tests the template engine end to end through Environment. Each test builds an Environment and
 * may change its delimiters, whitespace settings or callbacks. It then parses or renders text
 * against JSON data and compares the exact output or the thrown error. The table-driven suites
 * share RenderCase rows and renderCase. The error suites check message text, line and column
 * together.
 */
#include "corvane/template/environment.h"

#include <sstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::tpl {
namespace {

using nlohmann::json;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// One table row: the name used for the generated test, the template text, the data as JSON text
// and the exact expected output.
struct RenderCase {
  char const* name;
  std::string_view text;
  char const* data;  // JSON text
  std::string_view expected;
};

// Uses a fresh default Environment for every row, so no settings carry from one row to the next.
// Parses the data on each call, so a malformed JSON literal makes that row throw nlohmann's parse
// error instead of rendering.
std::string renderCase(RenderCase const& row) {
  Environment env;
  return env.render(row.text, json::parse(row.data));
}

// Shares one TEST_P body across the whitespace table. The statement, expression, print and builtin
// suites follow the same pattern.
class TemplateWhitespaceTest : public ::testing::TestWithParam<RenderCase> {};

// Tags keep the text around them unless a '-' marker says otherwise.
constexpr RenderCase kWhitespaceCases[] = {
    {"NothingTrimmedByDefault", "a\n{% if true %}\nb\n{% endif %}\nc", "{}", "a\n\nb\n\nc"},
    {"DashAfterStatementSkipsSpacesTabsAndLineBreaks", "{% if true -%} \t\r\n\n  b{% endif %}",
     "{}", "b"},
    {"DashBeforeStatementKeepsLineBreak", "a\n  \t {%- if true %}b{% endif %}", "{}", "a\nb"},
    {"DashBeforeStatementKeepsTextOnSameLine", "a  {%- if true %}b{% endif %}", "{}", "a  b"},
    {"DashBeforeStatementStripsBlankTextBetweenTags", "{{ 1 }}   {%- if true %}b{% endif %}", "{}",
     "1b"},
    {"DashBeforeDoesNotTouchLineBreaks", "a\n\n{%- if true %}b{% endif %}", "{}", "a\n\nb"},
    {"ExpressionMarkers", "a\n  {{- x -}}  \n b", R"({"x": 1})", "a\n1b"},
    {"CommentMarkers", "a\n  {#- note -#}\n  b", "{}", "a\nb"},
    {"CommentVanishes", "a{# {{ y }} {% if %} #}b", "{}", "ab"},
    {"LoopBodyRepeatsItsLineBreaks", "<{% for x in xs %}\n  {{ x }}\n{% endfor %}>",
     R"({"xs": [1, 2]})", "<\n  1\n\n  2\n>"},
    {"StripInsideLoopAppliesToEveryIteration", "{% for x in xs -%}\n  {{ x }}\n{%- endfor %}",
     R"({"xs": [1, 2]})", "1\n2\n"},
    {"LineStatementConsumesItsLineBreak", "## if true\nyes\n## endif\nafter", "{}", "yes\nafter"},
    {"LineStatementOnlyInColumnOne", " ## if true\n", "{}", " ## if true\n"},
    {"LineStatementAtEndOfText", "a\n## if true\nb\n## endif", "{}", "a\nb\n"},
    {"LineStatementWithCrLf", "## for x in xs\r\n{{ x }}\r\n## endfor\r\n", R"({"xs": [1]})",
     "1\r\n"},
};

// The comparison is byte for byte, so an extra line break or kept indentation fails the row.
TEST_P(TemplateWhitespaceTest, RendersExactly) {
  EXPECT_EQ(renderCase(GetParam()), GetParam().expected);
}

// The generator turns each row's name into the test's suffix. GoogleTest needs these names to be
// unique and made only of letters, digits and underscores, so new rows must follow that.
INSTANTIATE_TEST_SUITE_P(Rules, TemplateWhitespaceTest, ::testing::ValuesIn(kWhitespaceCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(TemplateWhitespace, LineStatementPrefixIsConfigurable) {
  Environment env;
  env.set_line_statement("##-##-##");
  // Only the configured prefix in column one starts a line statement. "## Title" does not match
  // "##-##-##" and stays as text, while the statement lines vanish together with their line
  // breaks.
  EXPECT_EQ(env.render("## Title\n##-##-## if true\nx\n##-##-## endif\n", json::object()),
            "## Title\nx\n");
}

TEST(TemplateWhitespace, EmptyLinePrefixSwitchesLineStatementsOff) {
  Environment env;
  env.set_line_statement("");
  EXPECT_EQ(env.render("## if true\n", json::object()), "## if true\n");
}

TEST(TemplateWhitespace, TrimBlocksDropsFirstLineBreakAfterStatements) {
  Environment env;
  env.set_trim_blocks(true);
  // Trace: the first line break after the if tag is dropped but the second stays, which gives the
  // leading line break. The line break after {{ 1 }} stays because trimming applies only to
  // statements. The one after endif is dropped, so y follows directly.
  EXPECT_EQ(env.render("{% if true %}\n\nx{{ 1 }}\n{% endif %}\ny", json::object()), "\nx1\ny");
  // A '+' before the closing delimiter keeps the line break even with trimming on.
  EXPECT_EQ(env.render("{% if true +%}\nx{% endif %}", json::object()), "\nx");
}

TEST(TemplateWhitespace, LstripBlocksStripsIndentBeforeStatementsUnlessPlus) {
  Environment env;
  env.set_lstrip_blocks(true);
  // The four spaces before a statement that starts its line are removed.
  EXPECT_EQ(env.render("a\n    {% if true %}b{% endif %}", json::object()), "a\nb");
  // A '+' after the opening delimiter opts out of lstripping, so the indentation survives.
  EXPECT_EQ(env.render("a\n    {%+ if true %}b{% endif %}", json::object()), "a\n    b");
  // Expressions are not lstripped; only statements are.
  EXPECT_EQ(env.render("a\n    {{ 1 }}", json::object()), "a\n    1");
  // Spaces that follow other output on the same line are not indentation, so they are kept.
  EXPECT_EQ(env.render("{{ 1 }}  {% if true %}b{% endif %}", json::object()), "1  b");
}

TEST(TemplateWhitespace, CustomDelimiters) {
  Environment env;
  env.set_expression("<<", ">>");
  env.set_statement("<%", "%>");
  env.set_comment("<#", "#>");
  // Once the delimiters change, the default {{ x }} is plain text. The '-%>' still removes the
  // line break after the for tag, and the custom comment disappears, so each iteration prints the
  // value followed by the literal text.
  EXPECT_EQ(env.render("<% for x in xs -%>\n<<x>><# c #>{{ x }}<% endfor %>", json{{"xs", {1, 2}}}),
            "1{{ x }}2{{ x }}");
}

class TemplateStatementTest : public ::testing::TestWithParam<RenderCase> {};

// Notes on the rows: 'else if' takes only the first matching branch even when a later one also
// matches. loop.index counts from 0 and loop.index1 from 1. Objects are looped in key order, so
// b:1, a:2 yields a first. A set inside a loop stays visible after it. A dotted set merges into an
// existing object instead of replacing it.
constexpr RenderCase kStatementCases[] = {
    {"IfTakesFirstTrueBranch",
     "{% if x == 1 %}one{% else if x == 2 %}two{% else if x == 2 %}again{% else %}other{% endif %}",
     R"({"x": 2})", "two"},
    {"ElseWhenNoBranchHolds", "{% if x %}yes{% else %}no{% endif %}", R"({"x": 0})", "no"},
    {"LoopVariables",
     "{% for x in xs %}{{ loop.index }}{{ loop.index1 }}{{ loop.is_first }}{{ loop.is_last }}{{ x "
     "}};{% endfor %}",
     R"({"xs": ["a", "b"]})", "01truefalsea;12falsetrueb;"},
    {"LoopOverObjectInKeyOrder", "{% for k, v in o %}{{ k }}={{ v }};{% endfor %}",
     R"({"o": {"b": 1, "a": 2}})", "a=2;b=1;"},
    {"LoopParent",
     "{% for a in xs %}{% for b in xs %}{{ loop.parent.index }}{{ loop.index }} {% endfor %}{% "
     "endfor %}",
     R"({"xs": [0, 1]})", "00 01 10 11 "},
    {"LoopObjectPrinted", "{% for a in xs %}{% for b in xs %}{{ loop }}{% endfor %}{% endfor %}",
     R"({"xs": [0]})",
     R"({"index":0,"index1":1,"is_first":true,"is_last":true,"parent":{"index":0,"index1":1,"is_first":true,"is_last":true}})"},
    {"EmptyLoopRendersNothing", "[{% for x in xs %}{{ x }}{% endfor %}]", R"({"xs": []})", "[]"},
    {"LoopVariableShadowsData", "{% for x in xs %}{{ x }}{% endfor %}{{ x }}",
     R"({"xs": [1], "x": 9})", "19"},
    {"SetAndReadBack", "{% set x = 1 + 1 %}{{ x }}", "{}", "2"},
    {"SetShadowsData", "{% set x = 2 %}{{ x }}", R"({"x": 1})", "2"},
    {"SetDottedNameSetsMember", "{% set o.a = 2 %}{{ o }}", R"({"o": {"b": 1}})",
     R"({"a":2,"b":1})"},
    {"SetDottedNameCreatesObject", "{% set o.a.b = true %}{{ o }}", "{}", R"({"a":{"b":true}})"},
    {"SetInsideLoopVisibleAfterIt", "{% for x in xs %}{% set last = x %}{% endfor %}{{ last }}",
     R"({"xs": [1, 2]})", "2"},
    {"SetToLoopVariable", "{% for x in xs %}{% set y = x %}{{ y.v }}{% endfor %}",
     R"({"xs": [{"v": 1}, {"v": 2}]})", "12"},
    {"RawKeepsTags", "{% raw %}{{ x }}{% if %}{% endraw %}", "{}", "{{ x }}{% if %}"},
    {"RawWithMarkers", "a {% raw -%}\n  {{ x }}\n  {%- endraw %}", "{}", "a {{ x }}\n"},
};

TEST_P(TemplateStatementTest, RendersExactly) {
  EXPECT_EQ(renderCase(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Statements, TemplateStatementTest, ::testing::ValuesIn(kStatementCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// An included template renders in the includer's scope: it reads the loop variable item,
// loop.index, the set variable prefix and the top-level data.
TEST(TemplateInclude, SeesDataLoopAndSetVariables) {
  Environment env;
  env.include_template("item", env.parse("[{{ prefix }}{{ item.n }}:{{ loop.index }}:{{ top }}]"));
  auto const page = env.parse(
      "{% for item in items %}{% set prefix = \"#\" %}\n  {% include \"item\" %}{%- endfor %}");
  // The '-' on endfor finds no whitespace to strip after the include, so each iteration keeps its
  // leading line break and two spaces.
  EXPECT_EQ(env.render(page, json::parse(R"({"items": [{"n": 1}, {"n": 2}], "top": "t"})")),
            "\n  [#1:0:t]\n  [#2:1:t]");
}

TEST(TemplateInclude, ResolvedWhenParsed) {
  Environment env;
  env.include_template("part", env.parse("old"));
  auto const page = env.parse("{% include \"part\" %}");
  env.include_template("part", env.parse("new"));
  // The page took 'part' as it was registered when the page was parsed, so registering it again
  // changes only templates parsed later, like the text rendered in the next check.
  EXPECT_EQ(env.render(page, json::object()), "old");
  EXPECT_EQ(env.render("{% include \"part\" %}", json::object()), "new");
}

TEST(TemplateExtends, ChildBlocksReplaceParentBlocks) {
  Environment env;
  env.include_template("base",
                       env.parse("<{% block a %}A{% endblock %}|{% block b %}B{% endblock %}>"));
  // In a child that extends, text outside its blocks is dropped. Block a keeps the parent's A,
  // while block b is replaced and reads the data, which gives <A|b1>.
  EXPECT_EQ(
      env.render("{% extends \"base\" %}\nignored {% block b %}b{{ x }}{% endblock %} ignored",
                 json{{"x", 1}}),
      "<A|b1>");
}

TEST(TemplateExtends, SuperRendersParentVersion) {
  Environment env;
  env.include_template("base", env.parse("<{% block a %}A{% endblock %}>"));
  env.include_template(
      "middle", env.parse("{% extends \"base\" %}{% block a %}M{{ super() }}{% endblock %}"));
  // Each super() climbs one level: the child prints C and then the middle version, which prints M
  // and then the base's A, all inside the base's angle brackets.
  EXPECT_EQ(env.render("{% extends \"middle\" %}{% block a %}C{{ super() }}{% endblock %}",
                       json::object()),
            "<CMA>");
}

TEST(TemplateExtends, IncludedTemplateThatExtendsDoesNotEndTheIncludingOne) {
  Environment env;
  env.include_template("base", env.parse("[{% block a %}A{% endblock %}]"));
  env.include_template("child", env.parse("{% extends \"base\" %}{% block a %}C{% endblock %}"));
  // The extends chain of the included template stays inside the include, so the outer text resumes
  // after it with '>'.
  EXPECT_EQ(env.render("<{% include \"child\" %}>", json::object()), "<[C]>");
}

TEST(TemplateExtends, BlocksInsideLoopsSeeLoopVariables) {
  Environment env;
  env.include_template("base",
                       env.parse("{% for x in xs %}{% block item %}{% endblock %}{% endfor %}"));
  // The base loop renders the child's block once per item, and the block reads the loop variable
  // x.
  EXPECT_EQ(env.render("{% extends \"base\" %}{% block item %}({{ x }}){% endblock %}",
                       json{{"xs", {1, 2}}}),
            "(1)(2)");
}

class TemplateExpressionTest : public ::testing::TestWithParam<RenderCase> {};

// Notes on the rows: 2 ^ 3 ^ 2 groups as 2 ^ 9 = 512, and -2 ^ 2 applies the minus first, giving
// 4. '/' always yields a double, so 4 / 2 prints 2.0. and/or skip their right side once the left
// decides, so the unknown variables there raise nothing. 1 == 1.0 holds across number kinds, but
// "1" == 1 does not. A close delimiter inside a string or object literal does not end the tag.
constexpr RenderCase kExpressionCases[] = {
    {"MultiplicationBeforeAddition", "{{ 1 + 2 * 3 }}", "{}", "7"},
    {"Parentheses", "{{ (1 + 2) * 3 }}", "{}", "9"},
    {"PowerIsRightAssociative", "{{ 2 ^ 3 ^ 2 }}", "{}", "512"},
    {"UnaryMinusBindsTighterThanPower", "{{ -2 ^ 2 }}", "{}", "4"},
    {"NegatedVariable", "{{ -x }}", R"({"x": 3})", "-3"},
    {"Modulo", "{{ 7 % 3 }}", "{}", "1"},
    {"DivisionGivesDouble", "{{ 1 / 2 }} {{ 4 / 2 }}", "{}", "0.5 2.0"},
    {"MixedArithmetic", "{{ 1 + 0.5 }} {{ 3 - 5 }}", "{}", "1.5 -2"},
    {"StringConcatenation", "{{ a + \"-\" + b }}", R"({"a": "x", "b": "y"})", "x-y"},
    {"NotBelowComparison", "{{ not 1 == 2 }}", "{}", "true"},
    {"AndBeforeOr", "{{ true or false and false }}", "{}", "true"},
    {"ShortCircuitSkipsUnknownVariable", "{{ false and missing }} {{ true or missing }}", "{}",
     "false true"},
    {"Comparisons", "{{ 1 < 2 }}{{ 2 <= 2 }}{{ 1 > 2 }}{{ 2 >= 3 }}{{ \"a\" < \"b\" }}", "{}",
     "truetruefalsefalsetrue"},
    {"EqualityAcrossNumberKinds", "{{ 1 == 1.0 }} {{ \"1\" == 1 }} {{ x != null }}", R"({"x": 0})",
     "true false true"},
    {"InArrayObjectString", "{{ 2 in [1, 2] }}{{ \"a\" in {\"a\": 1} }}{{ \"ell\" in \"hello\" }}",
     "{}", "truetruetrue"},
    {"Literals", "{{ [1, \"a\", null, true, 1.5e2] }} {{ {\"k\": [1]} }}", "{}",
     R"([1,"a",null,true,150.0] {"k":[1]})"},
    {"StringEscapes", R"({{ "a\"b\n\u00e9" }})", "{}", "a\"b\n\xc3\xa9"},
    {"DottedPathWithIndex", "{{ a.1.b }}", R"({"a": [{}, {"b": "x"}]})", "x"},
    {"MemberNamedLikeNumber", "{{ a.1 }}", R"({"a": {"1": "one"}})", "one"},
    {"PipeIntoFunction", "{{ \"abc\" | upper }} {{ xs | join(\", \") }}", R"({"xs": [1, 2]})",
     "ABC 1, 2"},
    {"CloseDelimiterInsideStringLiteral", "{{ \"}}\" }}", "{}", "}}"},
    {"CloseDelimiterInsideObjectLiteral", "{{ {\"a\": {\"b\": 1}} }}", "{}", R"({"a":{"b":1}})"},
    {"NoSpaceBeforeNumber", "{% if length(xs) >0 %}yes{% endif %}", R"({"xs": [1]})", "yes"},
};

TEST_P(TemplateExpressionTest, RendersExactly) {
  EXPECT_EQ(renderCase(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Expressions, TemplateExpressionTest, ::testing::ValuesIn(kExpressionCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class TemplatePrintTest : public ::testing::TestWithParam<RenderCase> {};

// Strings print raw, without quotes or escaping. The largest unsigned 64-bit value prints exactly,
// doubles keep a fractional part such as 1.0, null prints nothing, and arrays and objects print as
// compact JSON.
constexpr RenderCase kPrintCases[] = {
    {"StringWithoutQuotesOrEscaping", "{{ s }}", R"({"s": "<a & \"b\">"})", "<a & \"b\">"},
    {"Integers", "{{ i }} {{ n }} {{ u }}", R"({"i": 12, "n": -3, "u": 18446744073709551615})",
     "12 -3 18446744073709551615"},
    {"DoublesAsTheJsonWriterPrintsThem", "{{ a }} {{ b }} {{ c }}",
     R"({"a": 1.0, "b": 0.5, "c": 3.14})", "1.0 0.5 3.14"},
    {"NullPrintsNothing", "[{{ n }}]", R"({"n": null})", "[]"},
    {"Booleans", "{{ t }} {{ f }}", R"({"t": true, "f": false})", "true false"},
    {"ArraysAndObjectsAsCompactJson", "{{ a }} {{ o }}", R"({"a": ["x", 1], "o": {"k": "v"}})",
     R"(["x",1] {"k":"v"})"},
};

TEST_P(TemplatePrintTest, RendersExactly) {
  EXPECT_EQ(renderCase(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TemplatePrinting, TemplatePrintTest, ::testing::ValuesIn(kPrintCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(TemplatePrinting, HtmlAutoescapeEscapesStringsWhenSwitchedOn) {
  Environment env;
  env.set_html_autoescape(true);
  // Only values from expressions are escaped: <, >, &, " and ' become entities, while the literal
  // <b> in the template text is left untouched.
  EXPECT_EQ(env.render("{{ s }}<b>", json{{"s", "<a & \"b\" 'c'>"}}),
            "&lt;a &amp; &#34;b&#34; &#39;c&#39;&gt;<b>");
}

TEST(TemplateTruth, EveryStringIsTrueEmptyContainersAndZeroAreFalse) {
  struct Row {
    char const* value;
    bool expected;
  };
  // Truth follows type: every string is true, even an empty one or "false". Numbers are false only
  // at zero, arrays and objects only when empty, and null and false are false.
  constexpr Row kRows[] = {{R"("")", true}, {R"("false")", true}, {"0", false},
                           {"0.0", false},  {"-1", true},         {"[]", false},
                           {"[0]", true},   {"{}", false},        {R"({"a": 0})", true},
                           {"null", false}, {"false", false},     {"true", true}};
  Environment env;
  // Testing both 'if v' and 'if not v' in one template checks that the two agree, so a true row
  // prints TT and a false row FF.
  auto const page =
      env.parse("{% if v %}T{% else %}F{% endif %}{% if not v %}F{% else %}T{% endif %}");
  for (auto const& row : kRows) {
    SCOPED_TRACE(row.value);
    std::string const expected = row.expected ? "TT" : "FF";
    EXPECT_EQ(env.render(page, json{{"v", json::parse(row.value)}}), expected);
  }
}

class TemplateBuiltinTest : public ::testing::TestWithParam<RenderCase> {};

// Notes on the rows: length counts bytes, so é (two UTF-8 bytes) plus a gives 3. round returns a
// double, so round(2.5, 0) prints 3.0. divisibleBy by zero gives false, not an error. replace with
// an empty search string leaves the text unchanged. exists reads the data alone, so the loop
// variable and the set variable are unknown to it, while o.k exists even though its value is null.
constexpr RenderCase kBuiltinCases[] = {
    {"LengthOfArrayObjectAndStringBytes", "{{ length(a) }} {{ length(o) }} {{ length(s) }}",
     R"({"a": [1, 2], "o": {"k": 1}, "s": "\u00e9a"})", "2 1 3"},
    {"UpperLowerCapitalize", "{{ upper(s) }} {{ lower(s) }} {{ capitalize(s) }}",
     R"({"s": "hELLo wOrld"})", "HELLO WORLD hello world Hello world"},
    {"FirstLast", "{{ first(a) }}{{ last(a) }}", R"({"a": [1, 2, 3]})", "13"},
    {"Sort", "{{ sort(a) }} {{ sort(s) }}", R"({"a": [3, 1, 2], "s": ["b", "a"]})",
     R"([1,2,3] ["a","b"])"},
    {"JoinStringsRawOthersAsJson", "{{ join(a, \", \") }}", R"({"a": ["x", 1, true, null, [2]]})",
     "x, 1, true, null, [2]"},
    {"Range", "{% for i in range(3) %}{{ i }}{% endfor %}", "{}", "012"},
    {"Round", "{{ round(3.14159, 2) }} {{ round(2.5, 0) }}", "{}", "3.14 3.0"},
    {"MaxMin", "{{ max(a) }} {{ min(a) }}", R"({"a": [3, 7, 1]})", "7 1"},
    {"OddEvenDivisibleBy",
     "{{ odd(3) }}{{ even(3) }}{{ divisibleBy(9, 3) }}{{ divisibleBy(9, 0) }}", "{}",
     "truefalsetruefalse"},
    {"IntAndFloat", "{{ int(\"42\") }} {{ int(3.9) }} {{ float(\"2.5\") }} {{ float(2) }}", "{}",
     "42 3 2.5 2.0"},
    {"At", "{{ at(a, 1) }} {{ at(o, \"k\") }}", R"({"a": [1, 2], "o": {"k": "v"}})", "2 v"},
    {"DefaultWhenUnknown", "{{ default(missing.x, \"fb\") }} {{ default(v, \"fb\") }}",
     R"({"v": "set"})", "fb set"},
    {"ExistsLooksInDataOnly",
     "{% set local = 1 %}{% for item in items %}{{ exists(\"item\") }}{% endfor %}{{ "
     "exists(\"local\") }}{{ "
     "exists(\"items\") }}{{ exists(\"o.k\") }}{{ exists(\"o.z\") }}",
     R"({"items": [1], "o": {"k": null}})", "falsefalsetruetruefalse"},
    {"ExistsIn", "{{ existsIn(o, \"k\") }}{{ existsIn(o, \"z\") }}{{ existsIn(n, \"k\") }}",
     R"({"o": {"k": 1}, "n": null})", "truefalsefalse"},
    {"TypeTests",
     "{{ isArray(a) }}{{ isBoolean(b) }}{{ isFloat(f) }}{{ isInteger(i) }}{{ isNumber(f) }}{{ "
     "isObject(o) }}{{ isString(s) }}{{ isInteger(f) }}",
     R"({"a": [], "b": false, "f": 1.5, "i": 1, "o": {}, "s": ""})",
     "truetruetruetruetruetruetruefalse"},
    {"Replace", "{{ replace(s, \"a\", \"aa\") }} {{ replace(s, \"\", \"x\") }}",
     R"({"s": "banana"})", "baanaanaa banana"},
};

TEST_P(TemplateBuiltinTest, RendersExactly) {
  EXPECT_EQ(renderCase(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Builtins, TemplateBuiltinTest, ::testing::ValuesIn(kBuiltinCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A callback registered with an arity matches only that argument count. One registered without an
// arity accepts any count, so count() and count(1, 2, 3) both resolve.
TEST(TemplateCallbacks, FixedAndAnyArity) {
  Environment env;
  // Elements of Arguments are dereferenced with '->' to reach each argument's value.
  env.add_callback("twice", 1, [](Arguments& args) { return json(args.at(0)->get<int>() * 2); });
  env.add_callback("count", [](Arguments& args) { return json(args.size()); });
  env.add_callback("pick", 2, [](Arguments& args) { return *args.at(1); });
  // The pipe passes its left side as the first argument, so 4 | twice is twice(4) = 8.
  EXPECT_EQ(
      env.render(
          "{{ twice(2) }} {{ count() }} {{ count(1, 2, 3) }} {{ pick(1, \"b\") }} {{ 4 | twice }}",
          json::object()),
      "4 0 3 b 8");
}

TEST(TemplateCallbacks, VoidCallbackRunsAndPrintsNothing) {
  Environment env;
  std::string seen;
  env.add_void_callback("note", 1,
                        [&seen](Arguments& args) { seen += args.at(0)->get<std::string>(); });
  // A void callback runs for its side effect, and its call prints nothing between the brackets.
  EXPECT_EQ(env.render("[{{ note(x) }}]", json{{"x", "hi"}}), "[]");
  EXPECT_EQ(seen, "hi");
}

TEST(TemplateCallbacks, ExceptionsPassThroughUnchanged) {
  Environment env;
  env.add_callback("toText", [](Arguments& args) { return json(args.at(0)->get<std::string>()); });
  // The nlohmann type_error thrown inside the callback reaches the caller with its own type and
  // message; it is not turned into a RenderError.
  EXPECT_THAT([&] { env.render("{{ toText(1) }}", json::object()); },
              ThrowsMessage<json::type_error>(
                  StrEq("[json.exception.type_error.302] type must be string, but is number")));
}

TEST(TemplateCallbacks, TakePrecedenceOverBuiltins) {
  Environment env;
  env.add_callback("upper", 1, [](Arguments&) { return json("mine"); });
  // A callback with the same name and arity as a builtin takes the builtin's place.
  EXPECT_EQ(env.render("{{ upper(\"a\") }}", json::object()), "mine");
}

struct ErrorCase {
  char const* name;
  std::string_view text;
  char const* message;
  std::size_t line;
  std::size_t column;
};

std::string expectedMessage(std::string_view kind, ErrorCase const& row) {
  return std::string(kind) + " error at line " + std::to_string(row.line) + ", column " +
         std::to_string(row.column) + ": " + row.message;
}

// Columns count from 1 on the row's line. Most point at the offending token, such as the function
// name after '{{ ' at column 4 or the include name's quote at column 12. Unterminated blocks point
// at their opening tag. The duplicate block points at the second block's '{%', at column 28, after
// the 13 + 14 characters of the first block.
constexpr ErrorCase kParseErrors[] = {
    {"UnknownFunction", "{{ foo(1) }}", "unknown function 'foo' with 1 argument(s)", 1, 4},
    {"WrongArity", "x\n{{ length(1, 2) }}", "unknown function 'length' with 2 argument(s)", 2, 4},
    {"UnterminatedIf", "a\n{% if true %}x", "unterminated 'if', expected 'endif'", 2, 1},
    {"UnterminatedFor", "{% for x in y %}", "unterminated 'for', expected 'endfor'", 1, 1},
    {"UnexpectedEnd", "{% endfor %}", "unexpected 'endfor'", 1, 4},
    {"UnknownStatement", "{% while x %}", "unknown statement 'while'", 1, 4},
    {"UnknownInclude", "{% include \"nope\" %}", "template 'nope' not found", 1, 12},
    {"UnterminatedExpression", "{{ x ", "unterminated tag, expected '}}'", 1, 6},
    {"UnterminatedComment", "a{# x", "unterminated comment, expected '#}'", 1, 2},
    {"MissingOperand", "{{ 1 + }}", "expected an expression, got end of tag", 1, 8},
    {"ExtraToken", "{{ x y }}", "expected end of tag, got 'y'", 1, 6},
    {"ForWithoutIn", "{% for x of y %}{% endfor %}", "expected 'in', got 'of'", 1, 10},
    {"DuplicateBlock", "{% block a %}{% endblock %}{% block a %}{% endblock %}",
     "block 'a' is defined twice", 1, 28},
    {"UnterminatedRaw", "{% raw %}x", "unterminated 'raw', expected 'endraw'", 1, 1},
};

TEST(TemplateParseErrors, DeepNestingIsRefusedNotOverflowingTheStack) {
  Environment env;
  struct Row {
    std::string text;
    char const* message;
  };
  // Each row nests 100000 levels of parentheses, unary minus, array brackets or if statements, and
  // the parser must stop with a ParseError whose message names the nesting limit.
  Row const rows[] = {
      {"{{ " + std::string(100000, '(') + "1" + std::string(100000, ')') + " }}",
       "expression nested too deeply"},
      {"{{ " + std::string(100000, '-') + "1 }}", "expression nested too deeply"},
      {"{{ " + std::string(100000, '[') + " }}", "expression nested too deeply"},
      {[] {
         std::string text;
         for (int i = 0; i < 100000; ++i) text += "{% if true %}";
         return text;
       }(),
       "statements nested too deeply"},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.message);
    // HasSubstr lets the message keep its "parse error at line ..., column ...:" prefix without
    // the row spelling out a position.
    EXPECT_THAT([&] { env.parse(row.text); },
                ThrowsMessage<ParseError>(::testing::HasSubstr(row.message)));
  }
}

class TemplateParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TemplateParseErrorTest, NamesProblemAndPosition) {
  Environment env;
  auto const& row = GetParam();
  try {
    env.parse(row.text);
    // FAIL runs only if parse accepts the text. An exception of another type escapes the catch and
    // fails the test as well.
    FAIL() << "no error";
  } catch (ParseError const& error) {
    EXPECT_EQ(error.what(), expectedMessage("parse", row));
    EXPECT_EQ(error.line(), row.line);
    EXPECT_EQ(error.column(), row.column);
  }
}

INSTANTIATE_TEST_SUITE_P(TemplateErrors, TemplateParseErrorTest, ::testing::ValuesIn(kParseErrors),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// These rows render with data {"a": []}. a.b fails because the array has no member b, and first(a)
// meets the empty array. Binary-operator errors point at the operator, such as '/' at column 6,
// and function errors point at the function name at column 4.
constexpr ErrorCase kRenderErrors[] = {
    {"UnknownVariable", "x\n  {{ a.b }}", "variable 'a.b' not found", 2, 6},
    {"UnknownLoopSequence", "{% for x in nothing %}{% endfor %}", "variable 'nothing' not found", 1,
     13},
    {"DivisionByZero", "{{ 1 / 0 }}", "division by zero", 1, 6},
    {"ModuloByZero", "{{ 1 % 0 }}", "division by zero", 1, 6},
    {"LoopOverString", "{% for x in \"ab\" %}{% endfor %}",
     "cannot loop over a value of type string", 1, 13},
    {"LengthOfNumber", "{{ length(1) }}", "length: expected an array, object or string, got number",
     1, 4},
    {"UpperOfNumber", "{{ upper(1) }}", "upper: expected a string, got number", 1, 4},
    {"FirstOfEmpty", "{{ first(a) }}", "first: the array is empty", 1, 4},
    {"AtOutOfRange", "{{ at([1], 3) }}", "at: index 3 is out of range", 1, 4},
    {"CompareMismatch", "{{ 1 < \"a\" }}", "cannot compare number and string", 1, 6},
    {"ArithmeticOnString", "{{ \"a\" * 2 }}", "arithmetic on string and number", 1, 8},
    {"SuperOutsideBlock", "{{ super() }}", "super() outside a block", 1, 4},
};

class TemplateRenderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TemplateRenderErrorTest, NamesProblemAndPosition) {
  Environment env;
  auto const& row = GetParam();
  try {
    // Every row gets the same data. Rows that need a value use a, and the others ignore it.
    env.render(row.text, json{{"a", json::array()}});
    FAIL() << "no error";
  } catch (RenderError const& error) {
    EXPECT_EQ(error.what(), expectedMessage("render", row));
    EXPECT_EQ(error.line(), row.line);
    EXPECT_EQ(error.column(), row.column);
  }
}

INSTANTIATE_TEST_SUITE_P(TemplateErrors, TemplateRenderErrorTest,
                         ::testing::ValuesIn(kRenderErrors),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(TemplateErrors, IncludedTemplateReportsItsOwnPosition) {
  Environment env;
  env.include_template("part", env.parse("\n\n   {{ missing }}"));
  EXPECT_THAT([&] { env.render("ok {% include \"part\" %}", json::object()); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("render error at line 3, column 7: variable 'missing' not found")));
}

TEST(TemplateApi, ParsedTemplateRendersManyTimesAndToStreams) {
  Environment env;
  auto const parsed = env.parse("{{ x }};");
  // One parsed Template renders many times with different data, and render_to writes the same
  // output to a stream.
  EXPECT_EQ(env.render(parsed, json{{"x", 1}}), "1;");
  EXPECT_EQ(env.render(parsed, json{{"x", "two"}}), "two;");
  std::ostringstream out;
  env.render_to(out, parsed, json{{"x", 3}});
  EXPECT_EQ(out.str(), "3;");
  // A default-constructed Template and empty text both render to an empty string.
  EXPECT_EQ(env.render(Template(), json::object()), "");
  EXPECT_EQ(env.render("", json(nullptr)), "");
}

TEST(TemplateApi, DataNeedNotBeAnObject) {
  Environment env;
  EXPECT_EQ(env.render("text", json(nullptr)), "text");
  // The data may be null: plain text needs no data, while any variable lookup fails as unknown.
  EXPECT_THAT([&] { env.render("{{ x }}", json(nullptr)); },
              ThrowsMessage<RenderError>(
                  StrEq("render error at line 1, column 4: variable 'x' not found")));
}

}  // namespace
}  // namespace corvane::tpl
