/*
 * Holds the delimiter and whitespace settings, the registered callbacks and the named templates
 * behind a pointer to Impl, and turns template text into parsed Template objects and rendered
 * strings. Parsing reads all three: callbacks and named templates are resolved at that point, so
 * register them and call include_template before parsing any template that uses them. Rendering
 * passes only the settings and the caller's data to the renderer, next to what the parsed template
 * already holds. Rendering text is parse followed by render, so rendering the same text repeatedly
 * costs less with a Template kept from parse.
 */
#include "corvane/template/environment.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "function_table.h"
#include "parser.h"
#include "renderer.h"
#include "settings.h"
#include "template_impl.h"

namespace corvane::tpl {

struct Environment::Impl {
  detail::Settings settings;
  detail::CallbackTable callbacks;
  detail::TemplateStore templates;
};

Environment::Environment() : impl_(std::make_unique<Impl>()) {}
Environment::~Environment() = default;

void Environment::set_expression(std::string open, std::string close) {
  impl_->settings.expressionOpen = std::move(open);
  impl_->settings.expressionClose = std::move(close);
}

void Environment::set_statement(std::string open, std::string close) {
  impl_->settings.statementOpen = std::move(open);
  impl_->settings.statementClose = std::move(close);
}

void Environment::set_comment(std::string open, std::string close) {
  impl_->settings.commentOpen = std::move(open);
  impl_->settings.commentClose = std::move(close);
}

void Environment::set_line_statement(std::string prefix) {
  impl_->settings.lineStatement = std::move(prefix);
}

void Environment::set_trim_blocks(bool trim) { impl_->settings.trimBlocks = trim; }
void Environment::set_lstrip_blocks(bool strip) { impl_->settings.lstripBlocks = strip; }
void Environment::set_html_autoescape(bool escape) { impl_->settings.htmlAutoescape = escape; }

void Environment::add_callback(std::string const& name, int arity, CallbackFunction callback) {
  // A negative arity means any number of arguments, and the table stores it as -1. An entry with
  // the same name and arity is replaced, but templates parsed earlier keep the callback they
  // resolved.
  impl_->callbacks.add(name, arity, detail::Callback{std::move(callback), {}});
}

void Environment::add_callback(std::string const& name, CallbackFunction callback) {
  add_callback(name, -1, std::move(callback));
}

void Environment::add_void_callback(std::string const& name, int arity,
                                    VoidCallbackFunction callback) {
  impl_->callbacks.add(name, arity, detail::Callback{{}, std::move(callback)});
}

void Environment::add_void_callback(std::string const& name, VoidCallbackFunction callback) {
  add_void_callback(name, -1, std::move(callback));
}

void Environment::include_template(std::string const& name, Template const& parsed) {
  // Stores a copy of the handle under the name, replacing any earlier one; templates already
  // parsed still point at the one they found.
  impl_->templates[name] = parsed;
}

Template Environment::parse(std::string_view text) const {
  // The source is copied into the new TemplateImpl, so the caller's text need not outlive the
  // returned Template.
  auto parsed = std::make_shared<detail::TemplateImpl>();
  parsed->source = std::string(text);
  detail::parseTemplate(*parsed, impl_->settings, impl_->callbacks, impl_->templates);
  return Template(std::move(parsed));
}

std::string Environment::render(std::string_view text, nlohmann::json const& data) const {
  return render(parse(text), data);
}

std::string Environment::render(Template const& parsed, nlohmann::json const& data) const {
  std::string out;
  // A default Template without an implementation renders as an empty string.
  if (!parsed.impl()) return out;
  detail::Renderer renderer(out, data, impl_->settings);
  renderer.renderTemplate(*parsed.impl());
  return out;
}

std::ostream& Environment::render_to(std::ostream& out, Template const& parsed,
                                     nlohmann::json const& data) const {
  // The whole output is built in memory first, so nothing reaches the stream if render throws.
  std::string const text = render(parsed, data);
  return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace corvane::tpl
