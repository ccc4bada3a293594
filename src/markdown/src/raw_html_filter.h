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
// anew in a normal form, its values decoded and escaped again, without the attributes the
// element does not take (`isKnownAttribute`).
//
// md4c hands raw HTML over in pieces and a tag may span several, so pieces wait until other
// output follows. Elements opened here are closed by `finish`, and a closing tag for an element
// not opened here stays text: a description can neither close nor leave open the page's own
// elements. The same holds for the elements the Markdown itself makes, marked by `openScope` and
// `closeScope`: raw HTML inside one closes only what it opened there, and what it left open is
// closed before that element's own closing tag, so the whole stays well nested (Astro's checker
// refuses "<p><b></p></b>").
class RawHtmlFilter {
 public:
  explicit RawHtmlFilter(std::string& out) : out_(out) {}

  void write(std::string_view piece) { pending_ += piece; }
  // Writes the pieces received so far; to be called before any other output.
  void flush();
  // Flushes, then closes the elements still open.
  void finish();
  // To be called after writing the opening tag of an element of the Markdown's own.
  void openScope();
  // To be called before writing that element's closing tag: closes what raw HTML opened in it.
  void closeScope();

 private:
  // False, writing nothing, when the tag is refused.
  bool writeTag(HtmlTag const& tag);
  void writeOpeningTag(HtmlTag const& tag, std::string_view name);
  void writeClosingTag(std::string_view name);
  void closeThrough(std::string_view name);
  void closeDownTo(std::size_t depth);
  // How many of openElements_ lie outside the innermost scope.
  std::size_t scopeFloor() const { return scopes_.empty() ? 0 : scopes_.back(); }

  std::string& out_;
  std::string pending_;
  std::vector<std::string_view> openElements_;  // views of the allowlist's names
  // Where each name stands in openElements_: a closing tag is checked without a search, so
  // many closing tags after many opening ones stay linear.
  std::unordered_map<std::string_view, std::vector<std::size_t>> openDepths_;
  std::vector<std::size_t> scopes_;  // the size of openElements_ as each open scope began
};

}  // namespace corvane::markdown
