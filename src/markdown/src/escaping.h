#pragma once

#include <string>
#include <string_view>

namespace corvane::markdown {

// Appends text for HTML content or a double-quoted attribute: " & < > { } become entities (the
// braces so that Astro never reads an expression) and NUL bytes are dropped.
void appendHtmlEscaped(std::string& out, std::string_view text);

// Appends a URL for an href or src attribute: '&' becomes "&amp;", braces, quotes, angle
// brackets, controls, space, ' [ ] \ ^ ` | and bytes from 127 on are percent-encoded. '%' is
// kept, so existing escapes pass through.
void appendUrlEscaped(std::string& out, std::string_view url);

}  // namespace corvane::markdown
