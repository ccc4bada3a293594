/*
 * Maps path parameter styles to their texts and back, and lets a parameter's style be set from a
 * text; an unknown text throws std::runtime_error with its control characters escaped.
 */
#include "corvane/openapi/path_parameter.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

// The order must follow the Style enum (matrix 0, label 1, simple 2), because both conversions
// cast between an array index and a style.
constexpr std::array<std::string_view, 3> kStyleTexts{"matrix", "label", "simple"};

}  // namespace

PathParameter::PathParameter(Node* parent, std::string const& name)
    : Parameter(parent, Location::path, name, true) {}

PathParameter::~PathParameter() = default;

void PathParameter::setStyle(std::string_view style) { style_ = stringToPathParameterStyle(style); }

std::string pathParameterStyleToString(PathParameter::Style style) {
  switch (style) {
    case PathParameter::Style::matrix:
    case PathParameter::Style::label:
    case PathParameter::Style::simple:
      return std::string(kStyleTexts[static_cast<std::size_t>(style)]);
  }
  corvane::unreachable("invalid path parameter style", "src/openapi/src/path_parameter", __LINE__);
}

PathParameter::Style stringToPathParameterStyle(std::string_view text) {
  for (std::size_t index = 0; index < kStyleTexts.size(); ++index) {
    // The match is exact and case-sensitive, so "Simple" throws; setStyle then leaves style_ as it
    // was.
    if (kStyleTexts[index] == text) return static_cast<PathParameter::Style>(index);
  }
  throw std::runtime_error("Invalid path parameter style: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
