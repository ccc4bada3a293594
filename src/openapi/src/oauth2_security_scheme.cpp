/*
 * Builds an OAuth2 security scheme node, which creates and owns an empty flows container parented
 * to itself.
 */
#include "corvane/openapi/oauth2_security_scheme.h"

#include "corvane/openapi/oauth_flows.h"

namespace corvane::openapi {

OAuth2SecurityScheme::OAuth2SecurityScheme(Node* parent)
    : SecurityScheme(parent, Type::oauth2), flows_(std::make_unique<OAuthFlows>(this)) {}

OAuth2SecurityScheme::~OAuth2SecurityScheme() = default;

}  // namespace corvane::openapi
