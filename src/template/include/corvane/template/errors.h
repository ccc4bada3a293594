#pragma once

// The errors of the template engine.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace corvane::tpl {

// What went wrong and where: the message names the problem, the line and the column (from 1) of
// the template text where it lies.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(std::string const& message, std::size_t line, std::size_t column)
      : std::runtime_error(message), line_(line), column_(column) {}
  ~TemplateError() override;  // in errors.cpp, so the vtable is emitted once
  std::size_t line() const noexcept { return line_; }
  std::size_t column() const noexcept { return column_; }

 private:
  std::size_t line_;
  std::size_t column_;
};

// The template text is malformed, or names an unknown function, include or parent template.
class ParseError : public TemplateError {
 public:
  using TemplateError::TemplateError;
  ~ParseError() override;
};

// The data does not fit the template: an unknown variable, a wrong type, a division by zero.
class RenderError : public TemplateError {
 public:
  using TemplateError::TemplateError;
  ~RenderError() override;
};

}  // namespace corvane::tpl
