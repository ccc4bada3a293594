/*
 * Names where an apiKey security scheme's key is carried, and converts that location to and from
 * its text. The scheme itself only stores the key name and the location given when it is
 * constructed.
 */
#include "corvane/openapi/api_key_security_scheme.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

// Both conversions go by position, so each text must sit at its enumerator's underlying value. For
// example, "header" at index 1 converts to Location value 1, and value 1 converts back to
// "header".
constexpr std::array<std::string_view, 3> kLocationTexts{"query", "header", "cookie"};

}  // namespace

ApiKeySecurityScheme::ApiKeySecurityScheme(Node* parent, std::string name, Location location)
    : SecurityScheme(parent, Type::apiKey), name_(std::move(name)), location_(location) {}

ApiKeySecurityScheme::~ApiKeySecurityScheme() = default;

std::string apiKeySchemeLocationToString(ApiKeySecurityScheme::Location location) {
  switch (location) {
    case ApiKeySecurityScheme::Location::query:
    case ApiKeySecurityScheme::Location::header:
    case ApiKeySecurityScheme::Location::cookie:
      return std::string(kLocationTexts[static_cast<std::size_t>(location)]);
  }
  // Reached only when location holds a value outside the three enumerators.
  corvane::unreachable("invalid apiKey location", "src/openapi/src/api_key_security_scheme",
                       __LINE__);
}

ApiKeySecurityScheme::Location stringToApiKeySchemeLocation(std::string const& text) {
  for (std::size_t index = 0; index < kLocationTexts.size(); ++index) {
    if (kLocationTexts[index] == text) return static_cast<ApiKeySecurityScheme::Location>(index);
  }
  // Matching is exact and case-sensitive, and the text is escaped before it goes into the message.
  throw std::runtime_error("Invalid apiKey location: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
