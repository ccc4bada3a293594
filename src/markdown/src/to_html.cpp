/*
 * Runs one Handler per call: parses the Markdown, finishes it, returns its HTML.
 */
#include "corvane/markdown/to_html.h"

#include "handler.h"

namespace corvane::markdown {

std::string markdownToHtml(std::string const& markdown) {
  Handler handler;
  handler.parse(markdown);
  handler.finish();
  return handler.html();
}

}  // namespace corvane::markdown
