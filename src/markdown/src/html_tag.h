#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane::markdown {

struct HtmlAttribute {
  std::string_view name;
  std::optional<std::string_view> value;  // without its quotes, references not decoded
};

// An opening or closing tag as written; views into the scanned text.
struct HtmlTag {
  std::string_view name;
  bool closing = false;
  bool selfClosing = false;  // "/>"
  std::vector<HtmlAttribute> attributes;
  std::size_t length = 0;  // from '<' to '>', both included
};

// Reads the tag that `text` starts with (its first byte is '<'), by the grammar CommonMark gives
// raw HTML tags. No value when none starts there: a comment, a declaration, a lone '<', a tag
// cut off by the end of the text.
std::optional<HtmlTag> scanTag(std::string_view text);

}  // namespace corvane::markdown
