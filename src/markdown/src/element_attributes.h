#pragma once

#include <string_view>

namespace corvane::markdown {

// Whether a page's type check knows the attribute on the element: a global attribute, one of the
// element's own, or a name with a '-' (data-*, aria-*), which the check leaves alone. Astro's
// `astro check` refuses any other name ("Property 'markdown' does not exist on type
// 'HTMLAttributes'"), and with it the site's own build.
bool isKnownAttribute(std::string_view element, std::string_view attribute);

}  // namespace corvane::markdown
