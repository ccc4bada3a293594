#pragma once

// Expands a URI template whose variable names need not be valid template names: a name such as
// "page-size" is encoded for the expansion ("page%2Dsize"), and where an expression writes the
// name into the result, only the escapes added by that encoding are undone.

#include <functional>
#include <optional>
#include <string>

namespace corvane::openapi_generator::doc_html {

// The value of a variable by its name as the text writes it; nothing leaves it undefined.
using TemplateValue = std::function<std::optional<std::string>(std::string const&)>;

// Throws uri_template::TemplateError when the text is no template even with encoded names.
std::string expandTemplateText(std::string const& text, TemplateValue const& valueOf);

}  // namespace corvane::openapi_generator::doc_html
