#pragma once

// Our template engine: text with {{ expressions }}, {% statements %}, {# comments #} and line
// statements, rendered over nlohmann::json data. Parse once with Environment::parse, render the
// Template many times. Callers include <nlohmann/json.hpp> in their .cpp files.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corvane/template/template.h"

namespace corvane::tpl {

// The evaluated arguments of a callback, in call order. They point into the data or into
// temporaries that live until the callback returns.
using Arguments = std::vector<nlohmann::json const*>;
using CallbackFunction = std::function<nlohmann::json(Arguments& arguments)>;
using VoidCallbackFunction = std::function<void(Arguments& arguments)>;

// Settings, callbacks and named templates. Parsing resolves includes, extends and function names
// against what is registered at that moment, so register callbacks and partials first.
// Syntax errors throw ParseError, rendering errors RenderError; exceptions thrown by callbacks
// pass through unchanged.
class Environment {
 public:
  Environment();
  ~Environment();
  Environment(Environment const&) = delete;
  Environment& operator=(Environment const&) = delete;

  void set_expression(std::string open, std::string close);
  void set_statement(std::string open, std::string close);
  void set_comment(std::string open, std::string close);
  // A line starting with this prefix holds one statement; an empty prefix switches them off.
  void set_line_statement(std::string prefix);
  // Drop the first line break after a statement tag.
  void set_trim_blocks(bool trim);
  // Strip the blanks before a statement tag that stands first on its line.
  void set_lstrip_blocks(bool strip);
  // Escape & < > " ' in printed strings.
  void set_html_autoescape(bool escape);

  // arity -1 accepts any number of arguments.
  void add_callback(std::string const& name, int arity, CallbackFunction callback);
  void add_callback(std::string const& name, CallbackFunction callback);
  void add_void_callback(std::string const& name, int arity, VoidCallbackFunction callback);
  void add_void_callback(std::string const& name, VoidCallbackFunction callback);

  // Registers a parsed template for include and extends; a later registration replaces it.
  void include_template(std::string const& name, Template const& parsed);

  Template parse(std::string_view text) const;
  std::string render(std::string_view text, nlohmann::json const& data) const;
  std::string render(Template const& parsed, nlohmann::json const& data) const;
  std::ostream& render_to(std::ostream& out, Template const& parsed,
                          nlohmann::json const& data) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::tpl
