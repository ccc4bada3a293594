/*
 * Keeps each of the four flow kinds in its own owned slot. The getters answer the slot's pointer,
 * so null means no flow of that kind, and the add methods take the urls that the kind's
 * constructor requires.
 */
#pragma once

// The OAuth Flows object of an oauth2 scheme: at most one flow of each kind.

#include <memory>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class AuthorizationCodeOAuthFlow;
class ClientCredentialsOAuthFlow;
class ImplicitOAuthFlow;
class PasswordOAuthFlow;

class OAuthFlows : public Node {
 public:
  explicit OAuthFlows(Node* parent);
  // Declared out of line because the slots hold flow types that are only forward declared here; a
  // unique_ptr can destroy them only where they are complete.
  ~OAuthFlows() override;

  ImplicitOAuthFlow const* implicit() const { return implicit_.get(); }
  ImplicitOAuthFlow* implicit() { return implicit_.get(); }
  PasswordOAuthFlow const* password() const { return password_.get(); }
  PasswordOAuthFlow* password() { return password_.get(); }
  ClientCredentialsOAuthFlow const* clientCredentials() const { return clientCredentials_.get(); }
  ClientCredentialsOAuthFlow* clientCredentials() { return clientCredentials_.get(); }
  AuthorizationCodeOAuthFlow const* authorizationCode() const { return authorizationCode_.get(); }
  AuthorizationCodeOAuthFlow* authorizationCode() { return authorizationCode_.get(); }

  // Each throws std::runtime_error "<Kind> OAuth flow already exists" when that flow exists.
  ImplicitOAuthFlow* addImplicit(std::string const& authorizationUrl);
  PasswordOAuthFlow* addPassword(std::string const& tokenUrl);
  ClientCredentialsOAuthFlow* addClientCredentials(std::string const& tokenUrl);
  // Only the authorization-code flow takes both urls, as its constructor does.
  AuthorizationCodeOAuthFlow* addAuthorizationCode(std::string const& authorizationUrl,
                                                   std::string const& tokenUrl);
  void removeImplicit();
  void removePassword();
  void removeClientCredentials();
  void removeAuthorizationCode();

 private:
  // Each slot owns its flow; the flow's parent is expected to be this object.
  std::unique_ptr<ImplicitOAuthFlow> implicit_;
  std::unique_ptr<PasswordOAuthFlow> password_;
  std::unique_ptr<ClientCredentialsOAuthFlow> clientCredentials_;
  std::unique_ptr<AuthorizationCodeOAuthFlow> authorizationCode_;
};

}  // namespace corvane::openapi
