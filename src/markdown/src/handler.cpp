#include "handler.h"

#include <array>

#include "character_reference.h"
#include "corvane/markdown/url_scheme.h"
#include "escaping.h"

namespace corvane::markdown {

namespace {

constexpr std::array<std::string_view, 6> kHeadingsStart = {"<h1>", "<h2>", "<h3>",
                                                            "<h4>", "<h5>", "<h6>"};
constexpr std::array<std::string_view, 6> kHeadingsEnd = {"</h1>\n", "</h2>\n", "</h3>\n",
                                                          "</h4>\n", "</h5>\n", "</h6>\n"};

// md4c reports levels 1 to 6; anything else is held to that range rather than read past it.
std::size_t headingIndex(unsigned level) {
  if (level < 1) return 0;
  return level > 6 ? 5 : level - 1;
}

}  // namespace

Handler::Handler() : rawHtml_(html_) { html_.reserve(1024); }

Handler::~Handler() = default;

void Handler::finish() { rawHtml_.finish(); }

void Handler::append(std::string_view markup) {
  rawHtml_.flush();
  html_ += markup;
}

void Handler::handleStartBlockQuote() { append("<blockquote>\n"); }
void Handler::handleEndBlockQuote() { append("</blockquote>\n"); }
void Handler::handleStartUList() { append("<ul>\n"); }
void Handler::handleEndUList() { append("</ul>\n"); }
void Handler::handleStartOList() { append("<ol>\n"); }
void Handler::handleEndOList() { append("</ol>\n"); }
void Handler::handleStartListItem() { append("<li>\n"); }
void Handler::handleEndListItem() { append("</li>\n"); }
void Handler::handleStartHLine() { append("<hr>\n"); }
void Handler::handleStartHeading(unsigned level) { append(kHeadingsStart[headingIndex(level)]); }
void Handler::handleEndHeading(unsigned level) { append(kHeadingsEnd[headingIndex(level)]); }
void Handler::handleStartCode(std::string_view /*lang*/, std::string_view /*info*/) {
  append("<pre><code>\n");
}
void Handler::handleEndCode() { append("</code></pre>\n"); }
void Handler::handleStartParagraph() { append("<p>"); }
void Handler::handleEndParagraph() { append("</p>\n"); }
void Handler::handleStartTable() { append("<table>\n"); }
void Handler::handleEndTable() { append("</table>\n"); }
void Handler::handleStartTHead() { append("<thead>\n"); }
void Handler::handleEndTHead() { append("</thead>\n"); }
void Handler::handleStartTBody() { append("<tbody>\n"); }
void Handler::handleEndTBody() { append("</tbody>\n"); }
void Handler::handleStartTableRow() { append("<tr>\n"); }
void Handler::handleEndTableRow() { append("</tr>\n"); }
void Handler::handleStartTableHCell() { append("<th>\n"); }
void Handler::handleEndTableHCell() { append("</th>\n"); }
void Handler::handleStartTableCell() { append("<td>\n"); }
void Handler::handleEndTableCell() { append("</td>\n"); }
void Handler::handleStartEmphasisSpan() { append("<em>"); }
void Handler::handleEndEmphasisSpan() { append("</em>"); }
void Handler::handleStartStrongSpan() { append("<strong>"); }
void Handler::handleEndStrongSpan() { append("</strong>"); }

void Handler::handleStartAnchorSpan(std::string_view href, std::string_view title) {
  linksKept_.push_back(!hasUnsafeScheme(href));
  if (!linksKept_.back()) return;
  append("<a href=\"");
  renderUrlEscaped(href);
  if (!title.empty()) {
    append("\" title=\"");
    renderHtmlEscaped(title);
  }
  append("\">");
}

void Handler::handleEndAnchorSpan() {
  bool const kept = linksKept_.empty() || linksKept_.back();
  if (!linksKept_.empty()) linksKept_.pop_back();
  if (kept) append("</a>");
}

// The image's description follows as ordinary inline content, so the tag is complete here.
void Handler::handleStartImageSpan(std::string_view src, std::string_view title) {
  if (hasUnsafeScheme(src)) return;
  append("<img src=\"");
  renderUrlEscaped(src);
  if (!title.empty()) {
    append("\" title=\"");
    renderHtmlEscaped(title);
  }
  append("\">");
}

void Handler::handleStartCodeSpan() { append("<code>"); }
void Handler::handleEndCodeSpan() { append("</code>"); }
void Handler::handleStartStrikeThroughSpan() { append("<del>"); }
void Handler::handleEndStrikeThroughSpan() { append("</del>"); }
void Handler::handleStartLatexMathSpan(bool display) {
  append(display ? "<x-equation type=\"display\">" : "<x-equation>");
}
void Handler::handleEndLatexMathSpan() { append("</x-equation>"); }
void Handler::handleStartWikiLinkSpan() { append("<x-wikilink>"); }
void Handler::handleEndWikiLinkSpan() { append("</x-wikilink>"); }
void Handler::handleStartUnderlineSpan() { append("<u>"); }
void Handler::handleEndUnderlineSpan() { append("</u>"); }

void Handler::handleText(std::string_view text, TextType type) {
  switch (type) {
    case TextType::nullCharacter:
      return append("&#x0000;");
    case TextType::hardBreak:
      return append("<br>\n");
    case TextType::softBreak:
      return append("\n");
    case TextType::entity:
      return renderEntity(text);
    case TextType::html:
      return rawHtml_.write(text);
    case TextType::normal:
    case TextType::code:
    case TextType::latexMath:
      return renderHtmlEscaped(text);
  }
  renderHtmlEscaped(text);  // kinds of later md4c versions
}

void Handler::renderHtmlEscaped(std::string_view text) {
  rawHtml_.flush();
  appendHtmlEscaped(html_, text);
}

void Handler::renderUrlEscaped(std::string_view url) {
  rawHtml_.flush();
  appendUrlEscaped(html_, url);
}

void Handler::renderEntity(std::string_view reference) {
  rawHtml_.flush();
  std::string characters;
  if (appendReferenceCharacters(characters, reference)) {
    appendHtmlEscaped(html_, characters);
    return;
  }
  // A name the table lacks stays as written; md4c only reports "&", letters and digits, ";".
  if (referenceLength(reference, 0) == reference.size()) {
    html_ += reference;
    return;
  }
  appendHtmlEscaped(html_, reference);
}

}  // namespace corvane::markdown
