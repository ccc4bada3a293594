#include "raw_html_filter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "character_reference.h"
#include "corvane/markdown/url_scheme.h"
#include "element_attributes.h"
#include "escaping.h"
#include "html_tag.h"

namespace corvane::markdown {

namespace {

// Sorted, for binary search. No element that runs script, loads a frame, sets styles, takes input
// or means something to Astro.
constexpr auto kAllowedElements = std::to_array<std::string_view>(
    {"a",    "abbr",   "b",          "bdi",     "bdo", "blockquote", "br",    "caption", "cite",
     "code", "col",    "colgroup",   "dd",      "del", "details",    "dfn",   "div",     "dl",
     "dt",   "em",     "figcaption", "figure",  "h1",  "h2",         "h3",    "h4",      "h5",
     "h6",   "hr",     "i",          "img",     "ins", "kbd",        "li",    "mark",    "ol",
     "p",    "pre",    "q",          "rp",      "rt",  "ruby",       "s",     "samp",    "small",
     "span", "strong", "sub",        "summary", "sup", "table",      "tbody", "td",      "tfoot",
     "th",   "thead",  "tr",         "u",       "ul",  "var",        "wbr"});
static_assert(std::is_sorted(kAllowedElements.begin(), kAllowedElements.end()));

constexpr std::array<std::string_view, 5> kVoidElements = {"br", "col", "hr", "img", "wbr"};

// Attributes refused although plainly named: styles, responsive image sources (URLs the scheme
// check does not parse) and slot, which would move content into another slot of the component.
constexpr std::array<std::string_view, 3> kRefusedAttributes = {"slot", "srcset", "style"};

constexpr std::array<std::string_view, 3> kUrlAttributes = {"cite", "href", "src"};

template <std::size_t N>
bool contains(std::array<std::string_view, N> const& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::optional<std::string_view> allowedElement(std::string_view name) {
  auto const found = std::lower_bound(kAllowedElements.begin(), kAllowedElements.end(), name);
  if (found == kAllowedElements.end() || *found != name) return std::nullopt;
  return *found;
}

bool isPlainAttributeName(std::string_view name) {
  if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

bool isAllowedAttribute(HtmlAttribute const& attribute) {
  std::string_view const name = attribute.name;
  if (!isPlainAttributeName(name) || name.starts_with("on") || contains(kRefusedAttributes, name)) {
    return false;
  }
  if (!contains(kUrlAttributes, name) || !attribute.value) return true;
  // Checked as the browser reads it, with its references decoded.
  return !hasUnsafeScheme(decodeReferences(*attribute.value));
}

}  // namespace

void RawHtmlFilter::flush() {
  if (pending_.empty()) return;
  std::string const text = std::move(pending_);
  pending_.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t const lessThan = text.find('<', pos);
    appendHtmlEscaped(out_, decodeReferences(std::string_view(text).substr(pos, lessThan - pos)));
    if (lessThan == std::string::npos) return;
    auto const tag = scanTag(std::string_view(text).substr(lessThan));
    if (!tag) {
      out_ += "&lt;";
      pos = lessThan + 1;
      continue;
    }
    if (!writeTag(*tag)) {
      appendHtmlEscaped(out_,
                        decodeReferences(std::string_view(text).substr(lessThan, tag->length)));
    }
    pos = lessThan + tag->length;
  }
}

void RawHtmlFilter::finish() {
  flush();
  closeDownTo(0);
  scopes_.clear();
}

void RawHtmlFilter::openScope() {
  flush();
  scopes_.push_back(openElements_.size());
}

void RawHtmlFilter::closeScope() {
  flush();
  closeDownTo(scopeFloor());
  if (!scopes_.empty()) scopes_.pop_back();
}

// Elements opened inside the one closed and left open end with it.
void RawHtmlFilter::closeThrough(std::string_view name) { closeDownTo(openDepths_[name].back()); }

void RawHtmlFilter::closeDownTo(std::size_t depth) {
  while (openElements_.size() > depth) {
    std::string_view const innermost = openElements_.back();
    openElements_.pop_back();
    openDepths_[innermost].pop_back();
    writeClosingTag(innermost);
  }
}

bool RawHtmlFilter::writeTag(HtmlTag const& tag) {
  auto const name = allowedElement(tag.name);
  if (!name) return false;
  if (tag.closing) {
    auto const& depths = openDepths_[*name];
    if (depths.empty() || depths.back() < scopeFloor()) return false;
    closeThrough(*name);
    return true;
  }
  if (!std::all_of(tag.attributes.begin(), tag.attributes.end(), isAllowedAttribute)) return false;
  writeOpeningTag(tag, *name);
  return true;
}

void RawHtmlFilter::writeOpeningTag(HtmlTag const& tag, std::string_view name) {
  out_ += '<';
  out_ += name;
  for (auto const& attribute : tag.attributes) {
    // One the page's type check refuses means nothing to a browser either: it is left out.
    if (!isKnownAttribute(name, attribute.name)) continue;
    out_ += ' ';
    out_ += attribute.name;
    if (!attribute.value) continue;
    out_ += "=\"";
    appendHtmlEscaped(out_, decodeReferences(*attribute.value));
    out_ += '"';
  }
  out_ += '>';
  if (contains(kVoidElements, name)) return;
  // Astro closes "<div/>", HTML does not: closing it here means the same to both.
  if (tag.selfClosing) {
    writeClosingTag(name);
    return;
  }
  openDepths_[name].push_back(openElements_.size());
  openElements_.push_back(name);
}

void RawHtmlFilter::writeClosingTag(std::string_view name) {
  out_ += "</";
  out_ += name;
  out_ += '>';
}

}  // namespace corvane::markdown
