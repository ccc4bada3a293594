/*
 * Maps query parameter styles to their texts and back, and lets a parameter's style be set from a
 * text; an unknown text throws std::runtime_error with its control characters escaped.
 */
#include "corvane/openapi/query_parameter.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

// The order must follow the Style enum (form 0 through deepObject 3), because both conversions
// cast between an array index and a style.
constexpr std::array<std::string_view, 4> kStyleTexts{"form", "spaceDelimited", "pipeDelimited",
                                                      "deepObject"};

}  // namespace

QueryParameter::QueryParameter(Node* parent, std::string const& name)
    : Parameter(parent, Location::query, name, false) {
  // Each query parameter starts with explode set, once the base Parameter has been built.
  setExplode(true);
}

QueryParameter::~QueryParameter() = default;

void QueryParameter::setStyle(std::string_view style) {
  style_ = stringToQueryParameterStyle(style);
}

std::string queryParameterStyleToString(QueryParameter::Style style) {
  switch (style) {
    case QueryParameter::Style::form:
    case QueryParameter::Style::spaceDelimited:
    case QueryParameter::Style::pipeDelimited:
    case QueryParameter::Style::deepObject:
      return std::string(kStyleTexts[static_cast<std::size_t>(style)]);
  }
  corvane::unreachable("invalid query parameter style", "src/openapi/src/query_parameter",
                       __LINE__);
}

QueryParameter::Style stringToQueryParameterStyle(std::string_view text) {
  for (std::size_t index = 0; index < kStyleTexts.size(); ++index) {
    // The match is exact and case-sensitive, so "Form" throws; setStyle then leaves style_ as it
    // was.
    if (kStyleTexts[index] == text) return static_cast<QueryParameter::Style>(index);
  }
  throw std::runtime_error("Invalid query parameter style: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
