#pragma once

// The Security Scheme object, always one of five kinds chosen by its "type". Schemes live only in
// the components; requirements name them by key. The mutualTLS and openIdConnect kinds are small
// enough to sit here.

#include <cstdint>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class SecurityScheme : public Node {
 public:
  enum class Type : std::int32_t {
    apiKey = 0,
    http = 1,
    mutualTLS = 2,
    oauth2 = 3,
    openIdConnect = 4
  };

  ~SecurityScheme() override;

  Type type() const { return type_; }
  std::optional<std::string> const& description() const { return description_; }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }

 protected:
  // Only the five kinds construct schemes.
  SecurityScheme(Node* parent, Type type);

 private:
  Type type_;
  std::optional<std::string> description_;
};

class MutualTLSSecurityScheme : public SecurityScheme {
 public:
  explicit MutualTLSSecurityScheme(Node* parent);
  ~MutualTLSSecurityScheme() override;
};

class OpenIdConnectSecurityScheme : public SecurityScheme {
 public:
  OpenIdConnectSecurityScheme(Node* parent, std::string url);
  ~OpenIdConnectSecurityScheme() override;

  std::string const& openIdConnectUrl() const { return openIdConnectUrl_; }
  void setOpenIdConnectUrl(std::string const& url) { openIdConnectUrl_ = url; }

 private:
  std::string openIdConnectUrl_;
};

// 31 + type; a value outside the enumeration is a contract failure.
NodeType schemaTypeToNodeType(SecurityScheme::Type type);
std::string securitySchemeTypeToString(SecurityScheme::Type type);
// Exact, case-sensitive; throws std::runtime_error "Invalid security scheme type: TEXT" otherwise.
SecurityScheme::Type stringToSecuritySchemeType(std::string const& text);

}  // namespace corvane::openapi
