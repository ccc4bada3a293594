#pragma once

// Status-code keys of a Responses object: "100" to "599" written as three digits, and the class
// keys "1XX" to "5XX" (capital X only).

#include <string>

namespace corvane::openapi_lint {

// Three digits, the first 1 to 5: "200", "404".
bool isSpecificResponseCode(std::string const& key);
// A digit 1 to 5 followed by "XX": "4XX".
bool isGenericResponseCode(std::string const& key);

}  // namespace corvane::openapi_lint
