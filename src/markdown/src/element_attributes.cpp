/*
 * Decides whether an attribute name is known for an element: known when it is in the global list,
 * contains a hyphen, or is in that element's own list. Both lists are fixed at compile time and
 * searched linearly.
 */
#include "element_attributes.h"

#include <algorithm>
#include <array>
#include <string>

namespace corvane::markdown {

namespace {

// The attributes every element takes (the refused style and slot among them).
constexpr auto kGlobalAttributes = std::to_array<std::string_view>(
    {"about",      "accesskey", "autocapitalize",  "autofocus",   "autosave",
     "class",      "color",     "contenteditable", "contextmenu", "datatype",
     "dir",        "draggable", "enterkeyhint",    "exportparts", "hidden",
     "id",         "inert",     "inlist",          "inputmode",   "is",
     "itemid",     "itemprop",  "itemref",         "itemscope",   "itemtype",
     "lang",       "part",      "popover",         "prefix",      "property",
     "radiogroup", "resource",  "results",         "role",        "slot",
     "spellcheck", "style",     "tabindex",        "title",       "translate",
     "typeof",     "vocab"});

struct ElementAttributes {
  std::string_view element;
  std::string_view attributes;  // each between blanks
};

// The allowed elements with attributes of their own.
constexpr ElementAttributes kElementAttributes[] = {
    {"a", " download href hreflang media name ping referrerpolicy rel target type "},
    {"blockquote", " cite "},
    {"col", " span width "},
    {"colgroup", " span "},
    {"del", " cite datetime "},
    {"details", " name open "},
    {"img",
     " alt crossorigin decoding fetchpriority height loading referrerpolicy sizes src srcset"
     " usemap width "},
    {"ins", " cite datetime "},
    {"li", " value "},
    {"ol", " reversed start type "},
    {"q", " cite "},
    {"table", " align bgcolor border cellpadding cellspacing frame rules summary width "},
    {"td", " abbr align colspan headers rowspan scope valign "},
    {"th", " abbr align colspan headers rowspan scope "},
};

// Elements missing from the table have no attributes of their own.
bool isOwnAttribute(std::string_view element, std::string_view attribute) {
  auto const own = std::find_if(std::begin(kElementAttributes), std::end(kElementAttributes),
                                [&](auto const& entry) { return entry.element == element; });
  if (own == std::end(kElementAttributes)) return false;
  // Wrapping the name in blanks matches whole names only: "span" is found in " span width ", but
  // "pan" or "spa" are not.
  return own->attributes.find(' ' + std::string(attribute) + ' ') != std::string_view::npos;
}

}  // namespace

bool isKnownAttribute(std::string_view element, std::string_view attribute) {
  bool const global = std::find(kGlobalAttributes.begin(), kGlobalAttributes.end(), attribute) !=
                      kGlobalAttributes.end();
  // Any hyphenated name, such as "data-x" or "aria-label", is known on every element. Matching is
  // exact, so "HREF" is not found.
  return global || attribute.find('-') != std::string_view::npos ||
         isOwnAttribute(element, attribute);
}

}  // namespace corvane::markdown
