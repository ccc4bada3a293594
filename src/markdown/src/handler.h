#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "markdown_parser.h"
#include "raw_html_filter.h"

namespace corvane::markdown {

// Renders the elements md4c reports as plain HTML appended to one string: no attributes beyond
// href, src and title, no list numbers, no table alignment, no code language. Text is escaped
// for Astro, raw HTML goes through RawHtmlFilter, and links and images with a script or data URL
// keep their text but lose the link.
class Handler final : public MarkdownParser {
 public:
  Handler();
  ~Handler() override;

  // Completes the output once the parse is over: closes what raw HTML left open.
  void finish();
  std::string const& html() const { return html_; }

  void handleStartBlockQuote() override;
  void handleEndBlockQuote() override;
  void handleStartUList() override;
  void handleEndUList() override;
  void handleStartOList() override;
  void handleEndOList() override;
  void handleStartListItem() override;
  void handleEndListItem() override;
  void handleStartHLine() override;
  void handleStartHeading(unsigned level) override;
  void handleEndHeading(unsigned level) override;
  void handleStartCode(std::string_view lang, std::string_view info) override;
  void handleEndCode() override;
  void handleStartParagraph() override;
  void handleEndParagraph() override;
  void handleStartTable() override;
  void handleEndTable() override;
  void handleStartTHead() override;
  void handleEndTHead() override;
  void handleStartTBody() override;
  void handleEndTBody() override;
  void handleStartTableRow() override;
  void handleEndTableRow() override;
  void handleStartTableHCell() override;
  void handleEndTableHCell() override;
  void handleStartTableCell() override;
  void handleEndTableCell() override;
  void handleStartEmphasisSpan() override;
  void handleEndEmphasisSpan() override;
  void handleStartStrongSpan() override;
  void handleEndStrongSpan() override;
  void handleStartAnchorSpan(std::string_view href, std::string_view title) override;
  void handleEndAnchorSpan() override;
  void handleStartImageSpan(std::string_view src, std::string_view title) override;
  void handleStartCodeSpan() override;
  void handleEndCodeSpan() override;
  void handleStartStrikeThroughSpan() override;
  void handleEndStrikeThroughSpan() override;
  void handleStartLatexMathSpan(bool display) override;
  void handleEndLatexMathSpan() override;
  void handleStartWikiLinkSpan() override;
  void handleEndWikiLinkSpan() override;
  void handleStartUnderlineSpan() override;
  void handleEndUnderlineSpan() override;
  void handleText(std::string_view text, TextType type) override;

  void renderHtmlEscaped(std::string_view text);
  void renderUrlEscaped(std::string_view url);
  void renderEntity(std::string_view reference);

 private:
  // Every output but raw HTML goes through here, after the raw HTML received before it.
  void append(std::string_view markup);
  // The opening and closing tags of an element of the Markdown's own, which raw HTML inside it
  // can neither close nor leave open.
  void open(std::string_view markup);
  void close(std::string_view markup);

  std::string html_;
  RawHtmlFilter rawHtml_;
  std::vector<bool> linksKept_;  // one per open link: false when its URL was refused
};

}  // namespace corvane::markdown
