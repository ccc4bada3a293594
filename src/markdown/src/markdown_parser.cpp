/*
 * Connects md4c's C callbacks to MarkdownParser's virtual operations. The constructor fills an
 * MD_PARSER with the free functions below, and parse passes `this` as userdata. Each callback
 * casts userdata back, switches on the block, span or text kind and calls the matching operation
 * through guarded. guarded catches any exception, stores it and returns 1 so md4c stops. Link and
 * image attributes are decoded into owned strings before the operation sees them. After md_parse
 * returns, parse rethrows a stored exception and leaves the slot empty for the next parse.
 */
#include "markdown_parser.h"

#include <utility>

#include <md4c.h>

#include "character_reference.h"

namespace corvane::markdown {

namespace {

// A plain view with no decoding; used only for a code block's lang and info.
std::string_view viewOf(MD_ATTRIBUTE const& attribute) { return {attribute.text, attribute.size}; }

// A link's or image's attribute as it is meant: md4c resolves backslash escapes but leaves
// character references as written and marks them, so "&amp;" in a URL would otherwise be escaped
// a second time, and "&#106;avascript:" would hide its scheme from the check.
std::string decodedText(MD_ATTRIBUTE const& attribute) {
  std::string text;
  // An empty attribute returns before any offset is read.
  if (attribute.size == 0) return text;
  text.reserve(attribute.size);
  // md4c's offset array ends with an entry equal to size, which stops the loop. Piece i spans
  // offsets i to i+1. For "a&amp;b", offsets 0,1,6,7 give pieces "a", "&amp;" and "b", decoded to
  // "a&b".
  for (std::size_t index = 0; attribute.substr_offsets[index] < attribute.size; ++index) {
    MD_OFFSET const start = attribute.substr_offsets[index];
    std::string_view const piece(attribute.text + start,
                                 attribute.substr_offsets[index + 1] - start);
    switch (attribute.substr_types[index]) {
      case MD_TEXT_ENTITY:
        // A reference the table cannot decode is kept as written.
        if (!appendReferenceCharacters(text, piece)) text += piece;
        break;
      case MD_TEXT_NULLCHAR:
        text += "\xEF\xBF\xBD";  // U+FFFD, as browsers read NUL
        break;
      default:
        text += piece;
    }
  }
  return text;
}

void enterBlock(MarkdownParser& parser, MD_BLOCKTYPE type, void* detail) {
  switch (type) {
    case MD_BLOCK_DOC:
      return parser.handleStartDocument();
    case MD_BLOCK_QUOTE:
      return parser.handleStartBlockQuote();
    case MD_BLOCK_UL:
      return parser.handleStartUList();
    case MD_BLOCK_OL:
      return parser.handleStartOList();
    case MD_BLOCK_LI:
      return parser.handleStartListItem();
    case MD_BLOCK_HR:
      return parser.handleStartHLine();
    case MD_BLOCK_H:
      // For headings, detail carries the level, passed through unchecked.
      return parser.handleStartHeading(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
    case MD_BLOCK_CODE: {
      auto const* code = static_cast<MD_BLOCK_CODE_DETAIL*>(detail);
      return parser.handleStartCode(viewOf(code->lang), viewOf(code->info));
    }
    case MD_BLOCK_HTML:
      return parser.handleStartHtml();
    case MD_BLOCK_P:
      return parser.handleStartParagraph();
    case MD_BLOCK_TABLE:
      return parser.handleStartTable();
    case MD_BLOCK_THEAD:
      return parser.handleStartTHead();
    case MD_BLOCK_TBODY:
      return parser.handleStartTBody();
    case MD_BLOCK_TR:
      return parser.handleStartTableRow();
    case MD_BLOCK_TH:
      return parser.handleStartTableHCell();
    case MD_BLOCK_TD:
      return parser.handleStartTableCell();
    // Also reached by any block kind not listed here, which gets the generic operation without its
    // kind.
    default:
      // Block kinds of later md4c versions.
      return parser.handleEnterBlock();
  }
}

void leaveBlock(MarkdownParser& parser, MD_BLOCKTYPE type, void* detail) {
  switch (type) {
    case MD_BLOCK_DOC:
      return parser.handleEndDocument();
    case MD_BLOCK_QUOTE:
      return parser.handleEndBlockQuote();
    case MD_BLOCK_UL:
      return parser.handleEndUList();
    case MD_BLOCK_OL:
      return parser.handleEndOList();
    case MD_BLOCK_LI:
      return parser.handleEndListItem();
    case MD_BLOCK_HR:
      // The rule is reported as a block, so it has an end as well as a start.
      return parser.handleEndHLine();
    case MD_BLOCK_H:
      return parser.handleEndHeading(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level);
    case MD_BLOCK_CODE:
      return parser.handleEndCode();
    case MD_BLOCK_HTML:
      return parser.handleEndHtml();
    case MD_BLOCK_P:
      return parser.handleEndParagraph();
    case MD_BLOCK_TABLE:
      return parser.handleEndTable();
    case MD_BLOCK_THEAD:
      return parser.handleEndTHead();
    case MD_BLOCK_TBODY:
      return parser.handleEndTBody();
    case MD_BLOCK_TR:
      return parser.handleEndTableRow();
    case MD_BLOCK_TH:
      return parser.handleEndTableHCell();
    case MD_BLOCK_TD:
      return parser.handleEndTableCell();
    default:
      return parser.handleLeaveBlock();
  }
}

void enterSpan(MarkdownParser& parser, MD_SPANTYPE type, void* detail) {
  switch (type) {
    case MD_SPAN_EM:
      return parser.handleStartEmphasisSpan();
    case MD_SPAN_STRONG:
      return parser.handleStartStrongSpan();
    case MD_SPAN_A: {
      auto const* link = static_cast<MD_SPAN_A_DETAIL*>(detail);
      // The decoded strings are temporaries that last only until this call returns; an operation
      // must copy the views to keep them.
      return parser.handleStartAnchorSpan(decodedText(link->href), decodedText(link->title));
    }
    case MD_SPAN_IMG: {
      auto const* image = static_cast<MD_SPAN_IMG_DETAIL*>(detail);
      return parser.handleStartImageSpan(decodedText(image->src), decodedText(image->title));
    }
    case MD_SPAN_CODE:
      return parser.handleStartCodeSpan();
    case MD_SPAN_DEL:
      return parser.handleStartStrikeThroughSpan();
    case MD_SPAN_LATEXMATH:
      return parser.handleStartLatexMathSpan(false);
    case MD_SPAN_LATEXMATH_DISPLAY:
      return parser.handleStartLatexMathSpan(true);
    case MD_SPAN_WIKILINK:
      return parser.handleStartWikiLinkSpan();
    case MD_SPAN_U:
      return parser.handleStartUnderlineSpan();
    default:
      // The cast keeps md4c's number, which SpanType mirrors.
      return parser.handleEnterSpan(static_cast<SpanType>(type));
  }
}

void leaveSpan(MarkdownParser& parser, MD_SPANTYPE type) {
  switch (type) {
    case MD_SPAN_EM:
      return parser.handleEndEmphasisSpan();
    case MD_SPAN_STRONG:
      return parser.handleEndStrongSpan();
    case MD_SPAN_A:
      return parser.handleEndAnchorSpan();
    case MD_SPAN_IMG:
      // Images have an end, although the tag's text was complete at the start.
      return parser.handleEndImageSpan();
    case MD_SPAN_CODE:
      return parser.handleEndCodeSpan();
    case MD_SPAN_DEL:
      return parser.handleEndStrikeThroughSpan();
    case MD_SPAN_LATEXMATH:
    // Inline and display math share one end operation.
    case MD_SPAN_LATEXMATH_DISPLAY:
      return parser.handleEndLatexMathSpan();
    case MD_SPAN_WIKILINK:
      return parser.handleEndWikiLinkSpan();
    case MD_SPAN_U:
      return parser.handleEndUnderlineSpan();
    default:
      return parser.handleLeaveSpan(static_cast<SpanType>(type));
  }
}

// Exceptions must not unwind through md4c's C frames: the first one is kept, and a non-zero
// result makes md4c stop and return.
template <typename Call>
int guarded(void* userdata, Call call) {
  // userdata is the `this` that parse handed to md_parse.
  auto& parser = *static_cast<MarkdownParser*>(userdata);
  try {
    call(parser);
    return 0;
  } catch (...) {
    // Stored for parse to rethrow once md4c has returned.
    parser.pendingException() = std::current_exception();
    return 1;
  }
}

}  // namespace

int handleEnterBlock(MD_BLOCKTYPE type, void* detail, void* userdata) {
  return guarded(userdata, [&](MarkdownParser& parser) { enterBlock(parser, type, detail); });
}

int handleLeaveBlock(MD_BLOCKTYPE type, void* detail, void* userdata) {
  return guarded(userdata, [&](MarkdownParser& parser) { leaveBlock(parser, type, detail); });
}

int handleEnterSpan(MD_SPANTYPE type, void* detail, void* userdata) {
  return guarded(userdata, [&](MarkdownParser& parser) { enterSpan(parser, type, detail); });
}

// The span detail is unused on leaving, since no end operation needs it.
int handleLeaveSpan(MD_SPANTYPE type, void* /*detail*/, void* userdata) {
  return guarded(userdata, [&](MarkdownParser& parser) { leaveSpan(parser, type); });
}

int handleText(MD_TEXTTYPE type, MD_CHAR const* text, MD_SIZE size, void* userdata) {
  return guarded(userdata, [&](MarkdownParser& parser) {
    // The cast relies on TextType using md4c's numbering.
    parser.handleText(std::string_view(text, size), static_cast<TextType>(type));
  });
}

// md4c's debug messages are discarded.
void handleDebugLog(char const* /*message*/, void* /*userdata*/) {}

MarkdownParser::MarkdownParser() : parser_(std::make_unique<MD_PARSER>()) {
  // Qualified: inside the class the names are the virtual operations.
  parser_->abi_version = 0;
  // Only tables are enabled beyond CommonMark, so md4c produces none of the extension spans the
  // dispatch also handles, such as strikethrough, math, wiki links and underline.
  parser_->flags = MD_FLAG_TABLES;
  parser_->enter_block = markdown::handleEnterBlock;
  parser_->leave_block = markdown::handleLeaveBlock;
  parser_->enter_span = markdown::handleEnterSpan;
  parser_->leave_span = markdown::handleLeaveSpan;
  parser_->text = markdown::handleText;
  parser_->debug_log = markdown::handleDebugLog;
  parser_->syntax = nullptr;
}

MarkdownParser::~MarkdownParser() = default;

void MarkdownParser::parse(std::string const& text) {
  // md4c's own result is not examined: it fails only when memory runs out, and then what was
  // rendered so far is all there is.
  md_parse(text.data(), static_cast<MD_SIZE>(text.size()), parser_.get(), this);
  // std::exchange clears the slot before rethrowing, so a later parse does not rethrow an old
  // exception.
  if (pendingException_) {
    std::rethrow_exception(std::exchange(pendingException_, nullptr));
  }
}

}  // namespace corvane::markdown
