#pragma once

// Strings read from JSON keep an escaped lone surrogate as three bytes that are no UTF-8
// (corvane/foundation/strings.h). The site shows each of them as U+FFFD, as the reports do, so
// every file it writes is valid UTF-8 and the JSON library, which refuses such bytes when it
// serialises, never ends the run.

#include <nlohmann/json_fwd.hpp>

namespace corvane::openapi_generator::doc_html {

// Replaces every lone surrogate in the strings and keys of the value, at any depth.
void replaceLoneSurrogatesIn(nlohmann::json& value);

}  // namespace corvane::openapi_generator::doc_html
