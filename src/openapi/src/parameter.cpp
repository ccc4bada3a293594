/*
 * Builds parameter nodes, whose node type follows their location, and converts locations to and
 * from text. Both conversions index one text table by the enumerator's numeric value. So the
 * enumerators must stay in the order path, query, header, cookie, with values zero to three.
 */
#include "corvane/openapi/parameter.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

constexpr std::array<std::string_view, 4> kLocationTexts{"path", "query", "header", "cookie"};

}  // namespace

Parameter::Parameter(Node* parent, Location location, std::string name, bool required)
    : Node(parent, paramTypeToNodeType(location)),
      location_(location),
      name_(std::move(name)),
      required_(required),
      examples_(this),
      schemaOrMediaType_(this) {}

Parameter::~Parameter() = default;

NodeType paramTypeToNodeType(Parameter::Location location) {
  switch (location) {
    case Parameter::Location::path:
      return NodeType::PathParameter;
    case Parameter::Location::query:
      return NodeType::QueryParameter;
    case Parameter::Location::header:
      return NodeType::HeaderParameter;
    case Parameter::Location::cookie:
      return NodeType::CookieParameter;
  }
  // Fallback for a location value outside the four enumerators.
  return NodeType::Parameter;
}

std::string parameterLocationToString(Parameter::Location location) {
  switch (location) {
    case Parameter::Location::path:
    case Parameter::Location::query:
    case Parameter::Location::header:
    case Parameter::Location::cookie:
      return std::string(kLocationTexts[static_cast<std::size_t>(location)]);
  }
  corvane::unreachable("invalid parameter location", "src/openapi/src/parameter", __LINE__);
}

Parameter::Location parameterLocationFromString(std::string_view text) {
  for (std::size_t index = 0; index < kLocationTexts.size(); ++index) {
    // Matching is exact and case-sensitive, so "Query" is rejected.
    if (kLocationTexts[index] == text) return static_cast<Parameter::Location>(index);
  }
  // Control characters in the rejected text are escaped before they go into the message.
  throw std::runtime_error("Invalid parameter location: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
