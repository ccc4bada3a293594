#pragma once

// Markdown (CommonMark with pipe tables) to an HTML fragment for the documentation site's Astro
// files. The fragment is inert there: braces never open an Astro expression, raw HTML keeps only
// allowed tags and attributes, and links to script URLs lose their link.

#include <string>

namespace corvane::markdown {

// Renders one Markdown text. The result is exactly what the elements produce: no wrapper
// element and no trimming (block closing tags end with a line feed). Never fails on any input.
std::string markdownToHtml(std::string const& markdown);

}  // namespace corvane::markdown
