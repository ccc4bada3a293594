/*
 * Writes HTML for each element md4c reports into html_, sending every write through rawHtml_
 * first. That way raw HTML text received earlier is filtered and emitted before it, and output
 * order matches the document. Each element of the Markdown itself opens a filter scope when it
 * starts and closes it when it ends. This ends any raw HTML element left open inside it before its
 * own closing tag. Links whose URL hasUnsafeScheme refuses are recorded in linksKept_, so their
 * end writes no "</a>". Images with such a URL are left out entirely.
 */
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

// rawHtml_ writes into html_, which is declared before it and so is already constructed here.
Handler::Handler() : rawHtml_(html_) { html_.reserve(1024); }

Handler::~Handler() = default;

void Handler::finish() { rawHtml_.finish(); }

void Handler::append(std::string_view markup) {
  // Pending raw HTML must land before this markup, or the two would come out in the wrong order.
  rawHtml_.flush();
  html_ += markup;
}

void Handler::open(std::string_view markup) {
  append(markup);
  // The scope begins after the opening tag, so raw elements opened later count as inside this
  // element.
  rawHtml_.openScope();
}

void Handler::close(std::string_view markup) {
  // Closes raw elements still open inside this element first; closeScope has already flushed, so
  // appending directly keeps the order.
  rawHtml_.closeScope();
  html_ += markup;
}

void Handler::handleStartBlockQuote() { open("<blockquote>\n"); }
void Handler::handleEndBlockQuote() { close("</blockquote>\n"); }
void Handler::handleStartUList() { open("<ul>\n"); }
void Handler::handleEndUList() { close("</ul>\n"); }
void Handler::handleStartOList() { open("<ol>\n"); }
void Handler::handleEndOList() { close("</ol>\n"); }
void Handler::handleStartListItem() { open("<li>\n"); }
void Handler::handleEndListItem() { close("</li>\n"); }
void Handler::handleStartHLine() { append("<hr>\n"); }
void Handler::handleStartHeading(unsigned level) { open(kHeadingsStart[headingIndex(level)]); }
void Handler::handleEndHeading(unsigned level) { close(kHeadingsEnd[headingIndex(level)]); }
void Handler::handleStartCode(std::string_view /*lang*/, std::string_view /*info*/) {
  open("<pre><code>\n");
}
void Handler::handleEndCode() { close("</code></pre>\n"); }
void Handler::handleStartParagraph() { open("<p>"); }
void Handler::handleEndParagraph() { close("</p>\n"); }
void Handler::handleStartTable() { open("<table>\n"); }
void Handler::handleEndTable() { close("</table>\n"); }
void Handler::handleStartTHead() { open("<thead>\n"); }
void Handler::handleEndTHead() { close("</thead>\n"); }
void Handler::handleStartTBody() { open("<tbody>\n"); }
void Handler::handleEndTBody() { close("</tbody>\n"); }
void Handler::handleStartTableRow() { open("<tr>\n"); }
void Handler::handleEndTableRow() { close("</tr>\n"); }
void Handler::handleStartTableHCell() { open("<th>\n"); }
void Handler::handleEndTableHCell() { close("</th>\n"); }
void Handler::handleStartTableCell() { open("<td>\n"); }
void Handler::handleEndTableCell() { close("</td>\n"); }
void Handler::handleStartEmphasisSpan() { open("<em>"); }
void Handler::handleEndEmphasisSpan() { close("</em>"); }
void Handler::handleStartStrongSpan() { open("<strong>"); }
void Handler::handleEndStrongSpan() { close("</strong>"); }

void Handler::handleStartAnchorSpan(std::string_view href, std::string_view title) {
  // Pushed for every link, kept or not, so each end pops exactly the entry its start pushed.
  linksKept_.push_back(!hasUnsafeScheme(href));
  // A refused link writes neither tag nor scope; its text still follows as ordinary content.
  if (!linksKept_.back()) return;
  append("<a href=\"");
  renderUrlEscaped(href);
  if (!title.empty()) {
    append("\" title=\"");
    renderHtmlEscaped(title);
  }
  // Only a kept link opens a scope, matching the single close in handleEndAnchorSpan.
  open("\">");
}

void Handler::handleEndAnchorSpan() {
  bool const kept = linksKept_.empty() || linksKept_.back();
  if (!linksKept_.empty()) linksKept_.pop_back();
  // Refused links opened nothing, so nothing is closed here.
  if (kept) close("</a>");
}

// The image's description follows as ordinary inline content, so the tag is complete here.
void Handler::handleStartImageSpan(std::string_view src, std::string_view title) {
  // Nothing is written for a refused image; its description text still arrives and is rendered as
  // plain text.
  if (hasUnsafeScheme(src)) return;
  append("<img src=\"");
  renderUrlEscaped(src);
  if (!title.empty()) {
    append("\" title=\"");
    renderHtmlEscaped(title);
  }
  append("\">");
}

void Handler::handleStartCodeSpan() { open("<code>"); }
void Handler::handleEndCodeSpan() { close("</code>"); }
void Handler::handleStartStrikeThroughSpan() { open("<del>"); }
void Handler::handleEndStrikeThroughSpan() { close("</del>"); }
void Handler::handleStartLatexMathSpan(bool display) {
  open(display ? "<x-equation type=\"display\">" : "<x-equation>");
}
void Handler::handleEndLatexMathSpan() { close("</x-equation>"); }
void Handler::handleStartWikiLinkSpan() { open("<x-wikilink>"); }
void Handler::handleEndWikiLinkSpan() { close("</x-wikilink>"); }
void Handler::handleStartUnderlineSpan() { open("<u>"); }
void Handler::handleEndUnderlineSpan() { close("</u>"); }

void Handler::handleText(std::string_view text, TextType type) {
  switch (type) {
    case TextType::nullCharacter:
      // The NUL is written as a character reference, never as a raw byte.
      return append("&#x0000;");
    case TextType::hardBreak:
      return append("<br>\n");
    case TextType::softBreak:
      return append("\n");
    case TextType::entity:
      return renderEntity(text);
    case TextType::html:
      // Raw HTML is only buffered here; it reaches html_ through the filter at its next flush.
      return rawHtml_.write(text);
    case TextType::normal:
    case TextType::code:
    case TextType::latexMath:
      return renderHtmlEscaped(text);
  }
  // Reached only for a type value outside the listed enumerators, which is then escaped like
  // normal text.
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
    // Decoded characters are escaped again because they may be markup: "&lt;" decodes to "<" and
    // is written back as "&lt;".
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
