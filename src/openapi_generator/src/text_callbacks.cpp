/*
 * Exposes plain string functions to templates: addTextCallback wraps a TextFunction so that the
 * template engine's first argument is read as a string and the result goes back as a JSON string.
 * addSharedTextCallbacks registers the line-trimming and literal-escaping helpers under the names
 * templates call them by.
 */
#include "corvane/openapi_generator/text_callbacks.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/template/environment.h"

namespace corvane::openapi_generator {

void addTextCallback(tpl::Environment& environment, std::string const& name,
                     TextFunction function) {
  // The function is moved into the lambda, so the callback owns it for as long as the environment
  // keeps the callback; an argument that is not a JSON string makes get<std::string> throw.
  environment.add_callback(name, -1, [function = std::move(function)](tpl::Arguments& arguments) {
    // Our templates always pass an argument; a call without one fails with std::out_of_range.
    return nlohmann::json(function(arguments.at(0)->get<std::string>()));
  });
}

void addSharedTextCallbacks(tpl::Environment& environment) {
  addTextCallback(environment, "trimLines",
                  [](std::string const& text) { return trimLines(text); });
  addTextCallback(environment, "toJsonLiteral",
                  [](std::string const& text) { return toJsonLiteral(text); });
  addTextCallback(environment, "toJavaScriptLiteral",
                  [](std::string const& text) { return toJavaScriptLiteral(text); });
}

}  // namespace corvane::openapi_generator
