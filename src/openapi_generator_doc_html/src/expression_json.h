#pragma once

// Compact JSON text to place inside an Astro expression ("{ ... }"). Within strings, braces and
// angle brackets are written as \u escapes: JavaScript reads the same value, and no document
// text can end the expression early or open markup inside it.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace corvane::openapi_generator::doc_html {

std::string toExpressionJson(nlohmann::json const& value);

}  // namespace corvane::openapi_generator::doc_html
