#pragma once

#include <string_view>

namespace corvane::markdown {

// True for a URL with the scheme "javascript", "vbscript" or "data", in any letter case. Read as
// a browser reads it: leading blanks and control bytes are skipped, and tabs and line breaks
// inside the scheme are ignored.
bool hasUnsafeScheme(std::string_view url);

}  // namespace corvane::markdown
