#pragma once

// The OAuth Flow object, always one of four kinds chosen by its type; each kind keeps the urls of
// its flow, stored unchanged and unparsed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class OAuthFlow : public Node {
 public:
  enum class Type : std::int32_t {
    implicit = 0,
    password = 1,
    clientCredentials = 2,
    authorizationCode = 3,
  };
  using Scopes = std::map<std::string, std::string>;

  ~OAuthFlow() override;

  Type type() const { return type_; }
  std::optional<std::string> const& refreshUrl() const { return refreshUrl_; }
  Scopes const& scopes() const { return scopes_; }

  void setRefreshUrl(std::string const& url) { refreshUrl_ = url; }
  void removeRefreshUrl() { refreshUrl_.reset(); }
  // Replaces an earlier description of the same scope.
  void addScope(std::string const& name, std::string const& description);
  bool hasScope(std::string const& name) const { return scopes_.count(name) != 0; }
  void removeScope(std::string const& name) { scopes_.erase(name); }
  void clearScopes() { scopes_.clear(); }

 protected:
  // Throws std::runtime_error "Invalid OAuthFlow type" for a type outside the enumeration.
  OAuthFlow(Node* parent, Type type);

 private:
  Type type_;
  std::optional<std::string> refreshUrl_;
  Scopes scopes_;
};

class ImplicitOAuthFlow : public OAuthFlow {
 public:
  ImplicitOAuthFlow(Node* parent, std::string authorizationUrl);
  ~ImplicitOAuthFlow() override;

  std::string const& authorizationUrl() const { return authorizationUrl_; }
  void setAuthorizationUrl(std::string const& url) { authorizationUrl_ = url; }

 private:
  std::string authorizationUrl_;
};

class PasswordOAuthFlow : public OAuthFlow {
 public:
  PasswordOAuthFlow(Node* parent, std::string tokenUrl);
  ~PasswordOAuthFlow() override;

  std::string const& tokenUrl() const { return tokenUrl_; }
  void setTokenUrl(std::string const& url) { tokenUrl_ = url; }

 private:
  std::string tokenUrl_;
};

class ClientCredentialsOAuthFlow : public OAuthFlow {
 public:
  ClientCredentialsOAuthFlow(Node* parent, std::string tokenUrl);
  ~ClientCredentialsOAuthFlow() override;

  std::string const& tokenUrl() const { return tokenUrl_; }
  void setTokenUrl(std::string const& url) { tokenUrl_ = url; }

 private:
  std::string tokenUrl_;
};

class AuthorizationCodeOAuthFlow : public OAuthFlow {
 public:
  AuthorizationCodeOAuthFlow(Node* parent, std::string authorizationUrl, std::string tokenUrl);
  ~AuthorizationCodeOAuthFlow() override;

  std::string const& authorizationUrl() const { return authorizationUrl_; }
  std::string const& tokenUrl() const { return tokenUrl_; }
  void setAuthorizationUrl(std::string const& url) { authorizationUrl_ = url; }
  void setTokenUrl(std::string const& url) { tokenUrl_ = url; }

 private:
  std::string authorizationUrl_;
  std::string tokenUrl_;
};

// 38 + type; throws std::runtime_error "Invalid OAuthFlow type" outside the enumeration.
NodeType flowTypeToNodeType(OAuthFlow::Type type);

}  // namespace corvane::openapi
