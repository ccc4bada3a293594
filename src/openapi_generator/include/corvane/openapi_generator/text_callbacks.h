#pragma once

// The template callbacks over texts that the templated targets share.

#include <functional>
#include <string>

namespace corvane::tpl {
class Environment;
}  // namespace corvane::tpl

namespace corvane::openapi_generator {

using TextFunction = std::function<std::string(std::string const&)>;

// Registers `function` under `name`, taking any number of arguments and applying the function to
// the first one. A first argument that is not a string fails the rendering with the JSON
// library's type error ("type must be string, but is " and the kind it got).
void addTextCallback(tpl::Environment& environment, std::string const& name, TextFunction function);

// "trimLines", "toJsonLiteral" and "toJavaScriptLiteral", in that order.
void addSharedTextCallbacks(tpl::Environment& environment);

}  // namespace corvane::openapi_generator
