#pragma once

// URI templates (RFC 6570): literal text with `{op var,var:3,list*}` expressions. The parsed
// form keeps each expression's operator and variable specifications, ready for expansion.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::uri_template {

// A text that is not a URI template. The message names the problem and its byte offset.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The expression operators of level 2 and 3 templates; `None` is a simple `{var}`.
enum class Operator {
  None,
  Reserved,           // +
  Fragment,           // #
  Label,              // .
  PathSegment,        // /
  PathParameter,      // ;
  Query,              // ?
  QueryContinuation,  // &
};

struct VarSpec {
  std::string name;              // as written, percent-encoded triplets and dots included
  std::size_t prefixLength = 0;  // `:n` modifier, 1 to 9999; 0 when absent
  bool explode = false;          // `*` modifier
};

struct Expression {
  Operator op = Operator::None;
  std::vector<VarSpec> variables;  // at least one
};

// Literal text (copied as written: percent-encoded triplets stay encoded) or an expression.
using Component = std::variant<std::string, Expression>;

struct Template {
  std::vector<Component> components;
};

// Parses a template. Throws TemplateError on the first syntax error.
Template parse(std::string_view text);

// True when `parse` accepts the text.
bool isValid(std::string_view text) noexcept;

}  // namespace corvane::uri_template
