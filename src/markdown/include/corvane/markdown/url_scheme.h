#pragma once

#include <string_view>

namespace corvane::markdown {

// True for a URL with the scheme "javascript", "vbscript" or "data", in any letter case. Read as
// a browser reads it: leading blanks and control bytes are skipped, and tabs and line breaks
// inside the scheme are ignored. The renderer drops links to such URLs; the site drops such URLs
// wherever else a document gives one for a link.
bool hasUnsafeScheme(std::string_view url);

}  // namespace corvane::markdown
