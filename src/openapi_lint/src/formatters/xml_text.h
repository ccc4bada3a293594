#pragma once

// What the XML reports do to every text they insert into an attribute or element.

#include <string>
#include <string_view>

namespace corvane::openapi_lint {

// Escapes '&', '<', '>' and '"' as entities and writes U+FFFD for whatever XML 1.0 forbids:
// control characters other than tab, line feed and carriage return, U+FFFE, U+FFFF and each byte of
// malformed UTF-8. Messages carry text from the linted document, and the report must always parse.
std::string toXmlText(std::string_view text);

}  // namespace corvane::openapi_lint
