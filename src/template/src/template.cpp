/*
 * Holds the out-of-line special members of the Template handle, which shares an immutable
 * TemplateImpl, and two helpers: one turns a byte offset into the line and column used in error
 * messages, the other splits a dotted variable name into segments, each with a numeric index.
 */
#include "corvane/template/template.h"

#include <algorithm>

#include "template_impl.h"

namespace corvane::tpl {

Template::Template() = default;
Template::Template(std::shared_ptr<detail::TemplateImpl const> impl) : impl_(std::move(impl)) {}
Template::~Template() = default;
Template::Template(Template const&) = default;
Template& Template::operator=(Template const&) = default;
Template::Template(Template&&) noexcept = default;
Template& Template::operator=(Template&&) noexcept = default;

namespace detail {

std::pair<std::size_t, std::size_t> TemplateImpl::position(std::size_t offset) const {
  offset = std::min(offset, source.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (source[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return {line, offset - lineStart + 1};
}

Expression::~Expression() = default;
Node::~Node() = default;

VariableExpression::VariableExpression(std::size_t at, std::string dottedName)
    : Expression(at), name(std::move(dottedName)) {
  std::size_t start = 0;
  while (true) {
    auto const dot = name.find('.', start);
    segments.push_back(name.substr(start, dot == std::string::npos ? dot : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  for (auto const& segment : segments) {
    bool const numeric =
        !segment.empty() &&
        std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "a.1.b" gives segments a, 1, b and indexes -1, 1, -1. Empty segments, segments with
    // non-digits and segments of 18 or more digits get -1.
    indexes.push_back(numeric && segment.size() < 18 ? std::stol(segment) : -1);
  }
}

}  // namespace detail
}  // namespace corvane::tpl
