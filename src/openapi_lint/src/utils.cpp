#include "utils.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "configuration.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"

namespace corvane::openapi_lint {

namespace {

// The white space of the "\s" class: space, tab, line feed, vertical tab, form feed, return.
bool isBlankByte(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool isPlaceholder(std::string const& text) {
  static constexpr std::array<char const*, 3> kEmptyWords{"TODO", "FIXME", "TBD"};
  return std::any_of(kEmptyWords.begin(), kEmptyWords.end(),
                     [&](char const* word) { return asciiCompareNoCase(text, word) == 0; });
}

}  // namespace

number::Number minimalDescriptionLength(jv::JV const* options, std::string const& ruleId) {
  if (options == nullptr) throw RuleConfigurationError(ruleId, "Options must not be null");
  if (!options->isNumber()) throw RuleConfigurationError(ruleId, "Options must be a number");
  number::Number const& minLength = options->numberValue();
  if (minLength.compare(0L) <= 0) {
    throw RuleConfigurationError(ruleId, "Minimal description length must be a positive number");
  }
  return minLength;
}

bool isValidDescription(std::optional<std::string> const& description,
                        number::Number const& minLength) {
  if (!description || description->empty()) return false;
  std::string const& text = *description;
  // Bytes, not characters: the minimum is a size, and a non-zero answer other than "smaller"
  // (greater, or a NaN minimum) means too short.
  if (minLength.compare(static_cast<unsigned long>(text.size())) > 0) return false;
  if (std::all_of(text.begin(), text.end(), isBlankByte)) return false;
  return !isPlaceholder(text);
}

void pathParameterNames(std::string const& path, std::set<std::string>& names) {
  std::size_t position = 0;
  while (true) {
    std::size_t const open = path.find('{', position);
    if (open == std::string::npos) return;
    std::size_t const close = path.find('}', open + 1);
    if (close == std::string::npos) return;
    names.insert(path.substr(open + 1, close - open - 1));
    position = close + 1;
  }
}

}  // namespace corvane::openapi_lint
