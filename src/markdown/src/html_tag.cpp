/*
 * Reads one HTML tag from the start of a string with a cursor over the text. TagScanner::scan
 * takes an optional '/' and a name beginning with a letter. For an opening tag it then reads
 * attributes, each preceded by whitespace, until '>' or "/>". Any departure from that shape yields
 * no tag. The returned names and values are views into the input, so the input must outlive the
 * tag.
 */
#include "html_tag.h"

namespace corvane::markdown {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isTagNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '-'; }
bool isAttributeNameStart(char c) { return isLetter(c) || c == '_' || c == ':'; }
bool isAttributeNameCharacter(char c) {
  return isAttributeNameStart(c) || isDigit(c) || c == '.' || c == '-';
}
bool isUnquotedValueCharacter(char c) {
  return !isSpace(c) && c != '"' && c != '\'' && c != '=' && c != '<' && c != '>' && c != '`';
}

class TagScanner {
 public:
  explicit TagScanner(std::string_view text) : text_(text) {}

  std::optional<HtmlTag> scan() {
    HtmlTag tag;
    // Starts past the '<' that the caller guarantees is at index 0.
    pos_ = 1;
    tag.closing = skipIf('/');
    if (!atLetter()) return std::nullopt;
    tag.name = take(isTagNameCharacter);
    if (tag.closing) {
      // A closing tag may have only whitespace between its name and '>'; "</p x>" fails in finish.
      take(isSpace);
      return finish(tag);
    }
    while (true) {
      // Whitespace is required before every attribute, so `<a href="x"title="y">` yields no tag.
      bool const spaced = !take(isSpace).empty();
      if (at('>')) return finish(tag);
      // The '/' must be followed directly by '>', which finish checks: "<br/>" is self-closing,
      // "<br/ >" yields no tag.
      if (at('/')) {
        ++pos_;
        tag.selfClosing = true;
        return finish(tag);
      }
      if (!spaced || pos_ >= text_.size() || !isAttributeNameStart(text_[pos_])) {
        return std::nullopt;
      }
      auto attribute = scanAttribute();
      if (!attribute) return std::nullopt;
      tag.attributes.push_back(*attribute);
    }
  }

 private:
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool atLetter() const { return pos_ < text_.size() && isLetter(text_[pos_]); }

  bool skipIf(char c) {
    if (!at(c)) return false;
    ++pos_;
    return true;
  }

  template <typename Predicate>
  std::string_view take(Predicate accept) {
    std::size_t const start = pos_;
    while (pos_ < text_.size() && accept(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::optional<HtmlTag> finish(HtmlTag& tag) {
    if (!skipIf('>')) return std::nullopt;
    // Counts from the '<' at 0 through the '>': "<br>" gives 4.
    tag.length = pos_;
    return std::move(tag);
  }

  // name [ws] '=' [ws] value, or the name alone; the space before a bare name's successor is
  // left for the caller.
  std::optional<HtmlAttribute> scanAttribute() {
    HtmlAttribute attribute;
    attribute.name = take(isAttributeNameCharacter);
    std::size_t const afterName = pos_;
    take(isSpace);
    if (!skipIf('=')) {
      // Rewinds so the spaces after a bare name count as the separator before the next attribute:
      // in `<td nowrap class=a>`, "class" still sees its space.
      pos_ = afterName;
      return attribute;
    }
    take(isSpace);
    if (at('"') || at('\'')) {
      char const quote = text_[pos_++];
      std::size_t const close = text_.find(quote, pos_);
      // A quote that is never closed means no tag at all, not a value running to the end.
      if (close == std::string_view::npos) return std::nullopt;
      attribute.value = text_.substr(pos_, close - pos_);
      pos_ = close + 1;
      return attribute;
    }
    attribute.value = take(isUnquotedValueCharacter);
    // An empty unquoted value, as in `<a x=>`, yields no tag.
    if (attribute.value->empty()) return std::nullopt;
    return attribute;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<HtmlTag> scanTag(std::string_view text) { return TagScanner(text).scan(); }

}  // namespace corvane::markdown
