/*
 * Repairs a JSON value in place so that no string or key holds a lone surrogate. Strings are
 * rewritten directly, and arrays and object members are handled recursively. Object keys come
 * last, and the object is rebuilt only when some key needs it.
 */
#include "valid_text.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "corvane/foundation/strings.h"

namespace corvane::openapi_generator::doc_html {

namespace {

bool hasKeyWithLoneSurrogate(nlohmann::json const& object) {
  for (auto const& [key, member] : object.items()) {
    if (hasLoneSurrogate(key)) return true;
  }
  return false;
}

}  // namespace

void replaceLoneSurrogatesIn(nlohmann::json& value) {
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    if (hasLoneSurrogate(text)) text = replaceLoneSurrogates(text);
  } else if (value.is_array()) {
    for (nlohmann::json& item : value) replaceLoneSurrogatesIn(item);
  } else if (value.is_object()) {
    for (auto& [key, member] : value.items()) replaceLoneSurrogatesIn(member);
    if (!hasKeyWithLoneSurrogate(value)) return;
    // Keys cannot be renamed in place, so members move into a new object; keys that become equal
    // after replacement keep the later member.
    nlohmann::json repaired = nlohmann::json::object();
    for (auto& [key, member] : value.items())
      repaired[replaceLoneSurrogates(key)] = std::move(member);
    value = std::move(repaired);
  }
}

}  // namespace corvane::openapi_generator::doc_html
