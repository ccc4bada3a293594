/*
 * Checks markdownToHtml by its exact output. Four tables of named cases run through one
 * parameterized test, and a few loops check properties that must hold whatever the exact text is.
 * The tables cover Markdown elements, character references, raw HTML through the allowlist, and
 * links with unsafe schemes. Expected strings include the newline written after each block, except
 * where an HTML block left open is closed at the end.
 */
#include "corvane/markdown/to_html.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace corvane::markdown {
namespace {

using std::string_literals::operator""s;

// One row: the case name, the Markdown input and the exact HTML expected. The input is a
// std::string, so inputs built with the s suffix can hold a NUL byte.
struct RenderCase {
  // caseName uses this as the test's suffix, so it must be a valid gtest name, letters and digits
  // only, and unique within its table.
  char const* name;
  std::string markdown;
  std::string html;
};

class RenderTest : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderTest, GivesTheExpectedHtml) {
  EXPECT_EQ(markdownToHtml(GetParam().markdown), GetParam().html);
}

// Gives each row its own test name in gtest output, such as
// Elements/RenderTest.GivesTheExpectedHtml/Emphasis.
std::string caseName(::testing::TestParamInfo<RenderCase> const& info) { return info.param.name; }

// Constructs the renderer writes itself. Braces in text and code become &lcub; and &rcub;, an
// ordered list's start number is dropped, strike-through stays as text, and a NUL becomes &#x0000;
// in text but U+FFFD in a link title.
RenderCase const kElementCases[] = {
    {"Empty", "", ""},
    {"Emphasis", "Hello *world*", "<p>Hello <em>world</em></p>\n"},
    {"Heading", "# Users", "<h1>Users</h1>\n"},
    {"HeadingLevelSix", "###### Deep", "<h6>Deep</h6>\n"},
    {"FencedCodeEscapesQuotesAndBraces", "```json\n{\"a\": 1}\n```",
     "<pre><code>\n&lcub;&quot;a&quot;: 1&rcub;\n</code></pre>\n"},
    {"Table", "| a | b |\n|---|---|\n| 1 | 2 |",
     "<table>\n<thead>\n<tr>\n<th>\na</th>\n<th>\nb</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td>\n1"
     "</td>\n<td>\n2</td>\n</tr>\n</tbody>\n</table>\n"},
    {"BracesInTextAndCodeSpan", "{x} `{y}`", "<p>&lcub;x&rcub; <code>&lcub;y&rcub;</code></p>\n"},
    {"SoftBreak", "a\nb", "<p>a\nb</p>\n"},
    {"HardBreakBySpaces", "a  \nb", "<p>a<br>\nb</p>\n"},
    {"HardBreakByBackslash", "a\\\nb", "<p>a<br>\nb</p>\n"},
    {"OrderedListStartNumberIgnored", "3. x", "<ol>\n<li>\nx</li>\n</ol>\n"},
    {"QuoteAndRule", "> q\n\n---", "<blockquote>\n<p>q</p>\n</blockquote>\n<hr>\n"},
    {"StrongAndStrikeThroughNotRead", "**b** ~~s~~", "<p><strong>b</strong> ~~s~~</p>\n"},
    {"LinkWithSpaceInAngleBrackets", "[x](<a b> \"t\\\"q\")",
     "<p><a href=\"a%20b\" title=\"t&quot;q\">x</a></p>\n"},
    {"LinkUrlEscapes", "[x](/p?a=1&b={c}'|)",
     "<p><a href=\"/p?a=1&amp;b=%7Bc%7D%27%7C\">x</a></p>\n"},
    {"LinkReferencesDecodedOnce", "[x](/a?b=1&amp;c=&#x7B;2 \"t &amp; &#123;u&quot;\")",
     "<p><a href=\"/a?b=1&amp;c=%7B2\" title=\"t &amp; &lcub;u&quot;\">x</a></p>\n"},
    {"LinkBackslashEscapeIsNoReference", "[x](/a\\&amp;b)",
     "<p><a href=\"/a&amp;amp;b\">x</a></p>\n"},
    {"NulInLinkTitleIsReplacementCharacter", "[x](/a \"t\0u\")"s,
     "<p><a href=\"/a\" title=\"t\xEF\xBF\xBDu\">x</a></p>\n"},
    {"ImageWithTitle", "![alt *x*](i.png \"T\") after",
     "<p><img src=\"i.png\" title=\"T\">alt <em>x</em> after</p>\n"},
    {"ImageAlone", "![alt](i.png)", "<p><img src=\"i.png\">alt</p>\n"},
    {"NulCharacter", "a\0b"s, "<p>a&#x0000;b</p>\n"},
};
INSTANTIATE_TEST_SUITE_P(Elements, RenderTest, ::testing::ValuesIn(kElementCases), caseName);

// Decoded references are escaped again like text, so none becomes markup or an expression.
RenderCase const kReferenceCases[] = {
    {"NamedLessThanStaysEscaped", "&lt;b&gt;", "<p>&lt;b&gt;</p>\n"},
    {"AmpersandStaysEscaped", "&amp;", "<p>&amp;</p>\n"},
    {"NumericBracesBecomeEntities", "&#123;x&#x7D;", "<p>&lcub;x&rcub;</p>\n"},
    {"QuoteStaysEscaped", "&quot;", "<p>&quot;</p>\n"},
    {"NamedLetter", "caf&eacute;", "<p>caf\xC3\xA9</p>\n"},
    {"NamedWithTwoCodePoints", "&NotEqualTilde;", "<p>\xE2\x89\x82\xCC\xB8</p>\n"},
    {"UnknownNameKept", "&foo;", "<p>&foo;</p>\n"},
    {"ZeroIsReplacement", "&#0;", "<p>\xEF\xBF\xBD</p>\n"},
    {"BeyondUnicodeIsReplacement", "&#x110000;", "<p>\xEF\xBF\xBD</p>\n"},
    {"LargestDecimalIsReplacement", "&#9999999;", "<p>\xEF\xBF\xBD</p>\n"},
    {"SurrogateIsReplacement", "&#xD800;&#57343;", "<p>\xEF\xBF\xBD\xEF\xBF\xBD</p>\n"},
    {"LastCodePoint", "&#x10FFFF;", "<p>\xF4\x8F\xBF\xBF</p>\n"},
};
// The table also fixes the decoding limits: zero, surrogates and values past U+10FFFF give U+FFFD,
// U+10FFFF itself is kept, and an unknown name such as &foo; stays as written.
INSTANTIATE_TEST_SUITE_P(References, RenderTest, ::testing::ValuesIn(kReferenceCases), caseName);

// Passing tags are written anew with double-quoted, re-escaped values, so a braced value becomes
// quoted text. An attribute the element does not take, such as markdown="1" on ul, is dropped
// while the tag still passes. A refused tag, a comment or a stray closing tag is escaped whole.
RenderCase const kRawHtmlCases[] = {
    {"AllowedBlockWithoutParagraph", "<div>x</div>", "<div>x</div>\n"},
    {"AllowedInline", "a <em>b</em> <span class=\"k\">c</span>",
     "<p>a <em>b</em> <span class=\"k\">c</span></p>\n"},
    {"AttributesWrittenAnew", "<a href='/p/{id}' title=\"a &amp; b\" hidden>x</a>",
     "<p><a href=\"/p/&lcub;id&rcub;\" title=\"a &amp; b\" hidden>x</a></p>\n"},
    {"TagSplitOverLines", "a <a\nhref=\"/x\"\ntitle=y>b</a>",
     "<p>a <a href=\"/x\" title=\"y\">b</a></p>\n"},
    {"TextInBlockDecodedAndEscaped", "<p>\na &amp; b &#123;c} &bogus;\n</p>",
     "<p>\na &amp; b &lcub;c&rcub; &amp;bogus;\n</p>\n"},
    {"VoidAndSelfClosing", "<p>a<br/>b<span/></p>", "<p>a<br>b<span></span></p>\n"},
    {"Script", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;\n"},
    {"ScriptInline", "x <script>alert(1)</script>",
     "<p>x &lt;script&gt;alert(1)&lt;/script&gt;</p>\n"},
    {"Style", "<style>p{color:red}</style>", "&lt;style&gt;p&lcub;color:red&rcub;&lt;/style&gt;\n"},
    {"Iframe", "<iframe src=\"https://e.example\"></iframe>",
     "&lt;iframe src=&quot;https://e.example&quot;&gt;&lt;/iframe&gt;\n"},
    {"AstroDirective", "<div set:html={danger}>x</div>",
     "&lt;div set:html=&lcub;danger&rcub;&gt;x&lt;/div&gt;\n"},
    {"BracedAttributeValueBecomesQuotedText", "<div title={process.exit()}>x</div>",
     "<div title=\"&lcub;process.exit()&rcub;\">x</div>\n"},
    {"EventHandler", "x <img src=a.png onerror=\"alert(1)\">",
     "<p>x &lt;img src=a.png onerror=&quot;alert(1)&quot;&gt;</p>\n"},
    {"StyleAttribute", "x <span style=\"x\">y</span>",
     "<p>x &lt;span style=&quot;x&quot;&gt;y&lt;/span&gt;</p>\n"},
    {"SlotAttribute", "x <span slot=\"title\">y</span>",
     "<p>x &lt;span slot=&quot;title&quot;&gt;y&lt;/span&gt;</p>\n"},
    {"UppercaseTag", "x <SPAN>y</SPAN>", "<p>x &lt;SPAN&gt;y&lt;/SPAN&gt;</p>\n"},
    {"ComponentName", "x <Fragment slot=\"a\">y</Fragment>",
     "<p>x &lt;Fragment slot=&quot;a&quot;&gt;y&lt;/Fragment&gt;</p>\n"},
    {"MixedCaseScriptUrl", "<a href=\"JaVaScRiPt:alert(1)\">x</a>",
     "<p>&lt;a href=&quot;JaVaScRiPt:alert(1)&quot;&gt;x&lt;/a&gt;</p>\n"},
    {"ScriptUrlBehindReference", "<a href=\"&#106;avascript:alert(1)\">x</a>",
     "<p>&lt;a href=&quot;javascript:alert(1)&quot;&gt;x&lt;/a&gt;</p>\n"},
    {"ScriptUrlWithTabAndBlank", "<a href=\" java&Tab;script:alert(1)\">x</a>",
     "<p>&lt;a href=&quot; java\tscript:alert(1)&quot;&gt;x&lt;/a&gt;</p>\n"},
    {"DataUrlImage", "x <img src=\"data:text/html,x\">",
     "<p>x &lt;img src=&quot;data:text/html,x&quot;&gt;</p>\n"},
    {"Comment", "<!-- c -->", "&lt;!-- c --&gt;\n"},
    {"StrayClosingTag", "</div>\n\nx", "&lt;/div&gt;\n<p>x</p>\n"},
    {"UnclosedElementClosedAtEnd", "<div>\n\n*x*", "<div>\n<p><em>x</em></p>\n</div>"},
    {"ClosingTagsCloseOnlyWhatWasOpened", "<div>\n<span><b>x</i></b></span></span>",
     "<div>\n<span><b>x&lt;/i&gt;</b></span>&lt;/span&gt;\n</div>"},
    {"MisnestedClosingClosesInner", "<div><span>\nx</div>", "<div><span>\nx</span></div>\n"},
    {"AttributeTheElementLacksLeftOut", "<ul markdown=\"1\" data-x=y><li>x</li></ul>",
     "<ul data-x=\"y\"><li>x</li></ul>\n"},
    {"ElementsOwnAttributesKept", "<td colspan=2 align=left>x</td>",
     "<td colspan=\"2\" align=\"left\">x</td>\n"},
    // Raw HTML stays inside the Markdown element it stands in.
    {"LeftOpenClosedWithItsParagraph", "a <b><i>\n\nb", "<p>a <b><i></i></b></p>\n<p>b</p>\n"},
    {"ClosingInAnotherSpanStaysText", "<b>x *y</b> z*", "<p><b>x <em>y&lt;/b&gt; z</em></b></p>\n"},
    {"ClosingInAnotherListItemStaysText", "- <b>x\n- y</b>",
     "<ul>\n<li>\n<b>x</b></li>\n<li>\ny&lt;/b&gt;</li>\n</ul>\n"},
};
// In LeftOpenClosedWithItsParagraph the open <b><i> close as </i></b> before </p>. In the other
// two cases, a </b> inside <em> or inside the next <li> is escaped, because its <b> was opened in
// another scope.
INSTANTIATE_TEST_SUITE_P(RawHtml, RenderTest, ::testing::ValuesIn(kRawHtmlCases), caseName);

// Links and images with a script or data URL keep their text and lose the link.
RenderCase const kUnsafeLinkCases[] = {
    {"ScriptLink", "[x *y*](javascript:alert(1))", "<p>x <em>y</em></p>\n"},
    {"UpperCaseScriptLink", "[x](JAVASCRIPT:alert(1))", "<p>x</p>\n"},
    {"VbScriptLink", "[x](vbscript:msgbox)", "<p>x</p>\n"},
    {"DataImage", "![alt](data:image/png;base64,AAAA)", "<p>alt</p>\n"},
    {"ScriptAutolink", "<javascript:alert(1)>", "<p>javascript:alert(1)</p>\n"},
    {"ScriptLinkBehindReference", "[x](&#106;avascript:alert(1))", "<p>x</p>\n"},
    {"ScriptImageBehindNamedReference", "![x](javascript&colon;alert(1))", "<p>x</p>\n"},
    {"ReferenceLink", "[x][r]\n\n[r]: javascript:alert(1)", "<p>x</p>\n"},
    {"LinkAroundUnsafeImage", "[![i](data:x)](https://e.example)",
     "<p><a href=\"https://e.example\">i</a></p>\n"},
    {"RelativeLooksLikeScheme", "[x](data-sheet.html) [y](javascript.html)",
     "<p><a href=\"data-sheet.html\">x</a> <a href=\"javascript.html\">y</a></p>\n"},
};
// LinkAroundUnsafeImage keeps the outer link and reduces the image to its alt text. In
// RelativeLooksLikeScheme, data-sheet.html and javascript.html have no ':', so they carry no
// scheme and stay links.
INSTANTIATE_TEST_SUITE_P(UnsafeLinks, RenderTest, ::testing::ValuesIn(kUnsafeLinkCases), caseName);

// Whatever a description holds, no brace reaches an Astro file.
TEST(MarkdownToHtml, NoBraceSurvivesAnywhere) {
  // Braces reach the output by every route here: text, code spans, indented code, raw HTML text
  // and attributes, link and image URLs and titles, angle brackets, every brace reference form,
  // tables, and a tag split over lines.
  std::string const inputs[] = {
      "{process.exit()}",
      "`{x}`\n\n    {indented}\n",
      "<div>{a}</div>",
      "<a href=\"/{x}\" title='{y}'>{z}</a>",
      "[{t}](/{u} \"{v}\")",
      "![{t}](/{u} \"{v}\")",
      "<{x}>",
      "&#123;&#x7b;&lcub;&rcub;&lbrace;&rbrace;",
      "| {a} |\n|---|\n| {b} |",
      "<div\ntitle=\"{\n}\">\n{c}\n</div>",
  };
  for (auto const& input : inputs) {
    // Adds the input to any failure message, since the EXPECT_EQ below prints only the output.
    SCOPED_TRACE(input);
    std::string const html = markdownToHtml(input);
    EXPECT_EQ(html.find_first_of("{}"), std::string::npos) << html;
  }
}

// md4c hands a tag spanning lines over in pieces; an unfinished one at the end is text.
TEST(MarkdownToHtml, UnfinishedTagBecomesText) {
  // Inside a paragraph, the unfinished tag is escaped within the <p>.
  EXPECT_EQ(markdownToHtml("x <span\ntitle=\"x"), "<p>x &lt;span\ntitle=&quot;x</p>\n");
  // In an HTML block, the unfinished <a> is escaped, and finish still closes the <div> before it,
  // with no newline after </div>.
  EXPECT_EQ(markdownToHtml("<div>\n<a\nhref=\"x"), "<div>\n&lt;a\nhref=&quot;x\n</div>");
}

TEST(MarkdownToHtml, ManyUnfinishedTagsAllBecomeText) {
  // Every '<' starts a tag cut off by the end; scanning each to the end would be quadratic.
  std::string markdown = "<div>\n";
  // 20000 cut-off tags follow one open <div>, and none of them may come out as an element.
  for (int i = 0; i < 20000; ++i) markdown += "<a title=\"x ";
  std::string const html = markdownToHtml(markdown);
  // No "<a" anywhere means every cut-off tag was escaped, not only the last one.
  EXPECT_EQ(html.find("<a"), std::string::npos);
  // The escaped text is present, so the pieces were written out rather than dropped.
  EXPECT_NE(html.find("&lt;a title=&quot;x "), std::string::npos);
}

}  // namespace
}  // namespace corvane::markdown
