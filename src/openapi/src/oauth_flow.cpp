/*
 * Constructs the four OAuth flow node kinds and stores the URLs each kind needs. Each subclass
 * picks a flow Type, and flowTypeToNodeType maps it to a distinct node type for the Node base.
 * Scopes live in the shared base as a map from name to description.
 */
#include "corvane/openapi/oauth_flow.h"

#include <stdexcept>
#include <utility>

namespace corvane::openapi {

// The node type comes from the flow type, so a subclass only chooses its Type and the two always
// stay in step.
OAuthFlow::OAuthFlow(Node* parent, Type type)
    : Node(parent, flowTypeToNodeType(type)), type_(type) {}

OAuthFlow::~OAuthFlow() = default;

void OAuthFlow::addScope(std::string const& name, std::string const& description) {
  // Adding a scope name that already exists overwrites its description instead of adding a second
  // entry.
  scopes_[name] = description;
}

ImplicitOAuthFlow::ImplicitOAuthFlow(Node* parent, std::string authorizationUrl)
    : OAuthFlow(parent, Type::implicit), authorizationUrl_(std::move(authorizationUrl)) {}

ImplicitOAuthFlow::~ImplicitOAuthFlow() = default;

PasswordOAuthFlow::PasswordOAuthFlow(Node* parent, std::string tokenUrl)
    : OAuthFlow(parent, Type::password), tokenUrl_(std::move(tokenUrl)) {}

PasswordOAuthFlow::~PasswordOAuthFlow() = default;

ClientCredentialsOAuthFlow::ClientCredentialsOAuthFlow(Node* parent, std::string tokenUrl)
    : OAuthFlow(parent, Type::clientCredentials), tokenUrl_(std::move(tokenUrl)) {}

ClientCredentialsOAuthFlow::~ClientCredentialsOAuthFlow() = default;

AuthorizationCodeOAuthFlow::AuthorizationCodeOAuthFlow(Node* parent, std::string authorizationUrl,
                                                       std::string tokenUrl)
    : OAuthFlow(parent, Type::authorizationCode),
      authorizationUrl_(std::move(authorizationUrl)),
      tokenUrl_(std::move(tokenUrl)) {}

AuthorizationCodeOAuthFlow::~AuthorizationCodeOAuthFlow() = default;

NodeType flowTypeToNodeType(OAuthFlow::Type type) {
  switch (type) {
    case OAuthFlow::Type::implicit:
      return NodeType::ImplicitOAuthFlow;
    case OAuthFlow::Type::password:
      return NodeType::PasswordOAuthFlow;
    case OAuthFlow::Type::clientCredentials:
      return NodeType::ClientCredentialsOAuthFlow;
    case OAuthFlow::Type::authorizationCode:
      return NodeType::AuthorizationCodeOAuthFlow;
  }
  // Reached only when type holds a value outside the four enumerators, such as a cast integer,
  // because every listed case returns first.
  throw std::runtime_error("Invalid OAuthFlow type");
}

}  // namespace corvane::openapi
