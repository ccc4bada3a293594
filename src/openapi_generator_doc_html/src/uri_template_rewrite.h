#pragma once

// Expands a URI template whose text need not be a valid template: a variable name such as
// "page-size" is encoded for the expansion ("page%2Dsize"), and where an expression writes the
// name into the result, only the escapes added by that encoding are undone. Literal text is copied
// as written, except the characters no URI may hold (blanks, control characters, '"', '<', '>',
// '\', '^', '`', '|', '}' and a '%' that starts no escape), which are percent-encoded.

#include <functional>
#include <optional>
#include <string>

namespace corvane::openapi_generator::doc_html {

// The value of a variable by its name as the text writes it; nothing leaves it undefined.
using TemplateValue = std::function<std::optional<std::string>(std::string const&)>;

// Throws uri_template::TemplateError "Unclosed expression at offset N" for a '{' without its
// '}', N being the offset of that '{'.
std::string expandTemplateText(std::string const& text, TemplateValue const& valueOf);

}  // namespace corvane::openapi_generator::doc_html
