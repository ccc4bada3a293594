/*
 * Holds at most one flow of each of the four OAuth kinds, each owned through its own unique
 * pointer and parented to this container. The add methods throw when a flow of that kind is
 * already present. The remove methods destroy the held flow, after which that kind can be added
 * again.
 */
#include "corvane/openapi/oauth_flows.h"

#include <stdexcept>

#include "corvane/openapi/oauth_flow.h"

namespace corvane::openapi {

OAuthFlows::OAuthFlows(Node* parent) : Node(parent, NodeType::OAuthFlows) {}

OAuthFlows::~OAuthFlows() = default;

ImplicitOAuthFlow* OAuthFlows::addImplicit(std::string const& authorizationUrl) {
  // Throws instead of replacing, so a pointer returned by an earlier add is never silently
  // destroyed; to use a new URL, call removeImplicit first.
  if (implicit_) throw std::runtime_error("Implicit OAuth flow already exists");
  implicit_ = std::make_unique<ImplicitOAuthFlow>(this, authorizationUrl);
  return implicit_.get();
}

PasswordOAuthFlow* OAuthFlows::addPassword(std::string const& tokenUrl) {
  if (password_) throw std::runtime_error("Password OAuth flow already exists");
  password_ = std::make_unique<PasswordOAuthFlow>(this, tokenUrl);
  return password_.get();
}

ClientCredentialsOAuthFlow* OAuthFlows::addClientCredentials(std::string const& tokenUrl) {
  if (clientCredentials_) throw std::runtime_error("Client credentials OAuth flow already exists");
  clientCredentials_ = std::make_unique<ClientCredentialsOAuthFlow>(this, tokenUrl);
  return clientCredentials_.get();
}

AuthorizationCodeOAuthFlow* OAuthFlows::addAuthorizationCode(std::string const& authorizationUrl,
                                                             std::string const& tokenUrl) {
  if (authorizationCode_) throw std::runtime_error("Authorization code OAuth flow already exists");
  authorizationCode_ =
      std::make_unique<AuthorizationCodeOAuthFlow>(this, authorizationUrl, tokenUrl);
  return authorizationCode_.get();
}

// Resetting a slot that is already empty does nothing, and the same holds for the other three
// remove methods.
void OAuthFlows::removeImplicit() { implicit_.reset(); }

void OAuthFlows::removePassword() { password_.reset(); }

void OAuthFlows::removeClientCredentials() { clientCredentials_.reset(); }

void OAuthFlows::removeAuthorizationCode() { authorizationCode_.reset(); }

}  // namespace corvane::openapi
