#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane::markdown {

struct HtmlTag;

// Lets raw HTML from Markdown through an allowlist and writes everything else as escaped text.
// A tag passes when its lowercase name is on a fixed list of plain formatting elements and each
// attribute is allowed: a lowercase name without ':' (Astro directives have one), no event
// handler, no style, and no script or data URL in href, src or cite. A passing tag is written
// anew in a normal form, its values decoded and escaped again.
//
// md4c hands raw HTML over in pieces and a tag may span several, so pieces wait until other
// output follows. Elements opened here are closed by `finish`, and a closing tag for an element
// not opened here stays text: a description can neither close nor leave open the page's own
// elements.
class RawHtmlFilter {
 public:
  explicit RawHtmlFilter(std::string& out) : out_(out) {}

  void write(std::string_view piece) { pending_ += piece; }
  // Writes the pieces received so far; to be called before any other output.
  void flush();
  // Flushes, then closes the elements still open.
  void finish();

 private:
  // False, writing nothing, when the tag is refused.
  bool writeTag(HtmlTag const& tag);
  void writeOpeningTag(HtmlTag const& tag, std::string_view name);
  void writeClosingTag(std::string_view name);
  void closeThrough(std::string_view name);

  std::string& out_;
  std::string pending_;
  std::vector<std::string_view> openElements_;  // views of the allowlist's names
  // How often each name is in openElements_: a closing tag is checked without a search, so
  // many closing tags after many opening ones stay linear.
  std::unordered_map<std::string_view, std::size_t> openCounts_;
};

}  // namespace corvane::markdown
