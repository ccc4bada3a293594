/*
 * Builds security scheme nodes and converts a scheme type to its node type and to its text and
 * back. Each subclass constructor passes its own type up, and the node type is fixed from it at
 * construction. Both text conversions use the enumerator's numeric value as the index into
 * kTypeTexts. The array's order must therefore follow the enumerators; for example, the type with
 * value 2 reads "mutualTLS".
 */
#include "corvane/openapi/security_scheme.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

// Indexed by the numeric value of SecurityScheme::Type in both directions, with one text for each
// of the five cases handled below.
constexpr std::array<std::string_view, 5> kTypeTexts{"apiKey", "http", "mutualTLS", "oauth2",
                                                     "openIdConnect"};

}  // namespace

SecurityScheme::SecurityScheme(Node* parent, Type type)
    : Node(parent, schemaTypeToNodeType(type)), type_(type) {}

SecurityScheme::~SecurityScheme() = default;

MutualTLSSecurityScheme::MutualTLSSecurityScheme(Node* parent)
    : SecurityScheme(parent, Type::mutualTLS) {}

MutualTLSSecurityScheme::~MutualTLSSecurityScheme() = default;

OpenIdConnectSecurityScheme::OpenIdConnectSecurityScheme(Node* parent, std::string url)
    : SecurityScheme(parent, Type::openIdConnect), openIdConnectUrl_(std::move(url)) {}

OpenIdConnectSecurityScheme::~OpenIdConnectSecurityScheme() = default;

NodeType schemaTypeToNodeType(SecurityScheme::Type type) {
  switch (type) {
    case SecurityScheme::Type::apiKey:
      return NodeType::ApiKeySecurityScheme;
    case SecurityScheme::Type::http:
      return NodeType::HttpSecurityScheme;
    case SecurityScheme::Type::mutualTLS:
      return NodeType::MutualTlsSecurityScheme;
    case SecurityScheme::Type::oauth2:
      return NodeType::OAuth2SecurityScheme;
    case SecurityScheme::Type::openIdConnect:
      return NodeType::OpenIdConnectSecurityScheme;
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an arbitrary
  // integer.
  corvane::unreachable("invalid security scheme type", "src/openapi/src/security_scheme", __LINE__);
}

std::string securitySchemeTypeToString(SecurityScheme::Type type) {
  switch (type) {
    case SecurityScheme::Type::apiKey:
    case SecurityScheme::Type::http:
    case SecurityScheme::Type::mutualTLS:
    case SecurityScheme::Type::oauth2:
    case SecurityScheme::Type::openIdConnect:
      // All five cases share one return, which only works because the enumerator's value is the
      // position of its text.
      return std::string(kTypeTexts[static_cast<std::size_t>(type)]);
  }
  corvane::unreachable("invalid security scheme type", "src/openapi/src/security_scheme", __LINE__);
}

SecurityScheme::Type stringToSecuritySchemeType(std::string const& text) {
  for (std::size_t index = 0; index < kTypeTexts.size(); ++index) {
    // The match is exact and case-sensitive, and the position found becomes the type; for example,
    // "oauth2" at index 3 gives the type with value 3.
    if (kTypeTexts[index] == text) return static_cast<SecurityScheme::Type>(index);
  }
  // Control characters in the rejected text are escaped before it goes into the message.
  throw std::runtime_error("Invalid security scheme type: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
