#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

struct MD_PARSER;  // md4c's parser record; <md4c.h> stays in markdown_parser.cpp

namespace corvane::markdown {

// md4c's text kinds, numbered as md4c numbers them.
enum class TextType : unsigned {
  normal = 0,
  nullCharacter = 1,
  hardBreak = 2,
  softBreak = 3,
  entity = 4,
  code = 5,
  html = 6,
  latexMath = 7,
};

// md4c's span kinds, numbered as md4c numbers them.
enum class SpanType : unsigned {
  emphasis = 0,
  strong = 1,
  link = 2,
  image = 3,
  code = 4,
  strikeThrough = 5,
  latexMath = 6,
  latexDisplayMath = 7,
  wikiLink = 8,
  underline = 9,
};

// Turns md4c's C callbacks into one virtual operation per Markdown element; every operation does
// nothing here. The parser reads CommonMark with pipe tables, and reports raw HTML as text.
class MarkdownParser {
 public:
  MarkdownParser();
  virtual ~MarkdownParser();
  MarkdownParser(MarkdownParser const&) = delete;
  MarkdownParser& operator=(MarkdownParser const&) = delete;

  // Parses the whole text, calling the operations below in document order. An exception thrown
  // by an operation stops the parse and leaves here once md4c has returned.
  void parse(std::string const& text);

  virtual void handleStartDocument() {}
  virtual void handleEndDocument() {}
  virtual void handleStartBlockQuote() {}
  virtual void handleEndBlockQuote() {}
  virtual void handleStartUList() {}
  virtual void handleEndUList() {}
  virtual void handleStartOList() {}
  virtual void handleEndOList() {}
  virtual void handleStartListItem() {}
  virtual void handleEndListItem() {}
  virtual void handleStartHLine() {}
  virtual void handleEndHLine() {}
  virtual void handleStartHeading(unsigned /*level*/) {}
  virtual void handleEndHeading(unsigned /*level*/) {}
  virtual void handleStartCode(std::string_view /*lang*/, std::string_view /*info*/) {}
  virtual void handleEndCode() {}
  virtual void handleStartHtml() {}
  virtual void handleEndHtml() {}
  virtual void handleStartParagraph() {}
  virtual void handleEndParagraph() {}
  virtual void handleStartTable() {}
  virtual void handleEndTable() {}
  virtual void handleStartTHead() {}
  virtual void handleEndTHead() {}
  virtual void handleStartTBody() {}
  virtual void handleEndTBody() {}
  virtual void handleStartTableRow() {}
  virtual void handleEndTableRow() {}
  virtual void handleStartTableHCell() {}
  virtual void handleEndTableHCell() {}
  virtual void handleStartTableCell() {}
  virtual void handleEndTableCell() {}
  virtual void handleStartEmphasisSpan() {}
  virtual void handleEndEmphasisSpan() {}
  virtual void handleStartStrongSpan() {}
  virtual void handleEndStrongSpan() {}
  // Link and image attributes come with their character references decoded.
  virtual void handleStartAnchorSpan(std::string_view /*href*/, std::string_view /*title*/) {}
  virtual void handleEndAnchorSpan() {}
  virtual void handleStartImageSpan(std::string_view /*src*/, std::string_view /*title*/) {}
  virtual void handleEndImageSpan() {}
  virtual void handleStartCodeSpan() {}
  virtual void handleEndCodeSpan() {}
  virtual void handleStartStrikeThroughSpan() {}
  virtual void handleEndStrikeThroughSpan() {}
  virtual void handleStartLatexMathSpan(bool /*display*/) {}
  virtual void handleEndLatexMathSpan() {}
  virtual void handleStartWikiLinkSpan() {}
  virtual void handleEndWikiLinkSpan() {}
  virtual void handleStartUnderlineSpan() {}
  virtual void handleEndUnderlineSpan() {}
  virtual void handleText(std::string_view /*text*/, TextType /*type*/) {}
  virtual void handleEnterBlock() {}
  virtual void handleLeaveBlock() {}
  virtual void handleEnterSpan(SpanType /*type*/) {}
  virtual void handleLeaveSpan(SpanType /*type*/) {}

  // Where a callback keeps an exception until md4c has unwound; only the callbacks use it.
  std::exception_ptr& pendingException() { return pendingException_; }

 private:
  std::unique_ptr<MD_PARSER> parser_;
  std::exception_ptr pendingException_;
};

}  // namespace corvane::markdown
