/*
 * Checks the security scheme model. A new OAuth2 scheme owns an OAuthFlows child that points back
 * to it and holds no flows. OAuthFlows accepts one flow of each kind and refuses a second until
 * the first is removed, and a flow's scopes replace descriptions under the same exact name. The
 * conversions between strings and HTTP schemes, apiKey locations and scheme types are checked,
 * along with the mapping of scheme and flow types to node types and the exact text of each error.
 */
#include "corvane/openapi/security_scheme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(OAuth2SecurityScheme, StartsWithEmptyFlows) {
  OAuth2SecurityScheme scheme(nullptr);
  OAuthFlows const* const flows = scheme.flows();
  ASSERT_NE(flows, nullptr);
  // The flows object's parent is the scheme that created it.
  EXPECT_EQ(flows->parent(), &scheme);
  // No flow of any kind exists until one is added.
  EXPECT_EQ(flows->implicit(), nullptr);
  EXPECT_EQ(flows->password(), nullptr);
  EXPECT_EQ(flows->clientCredentials(), nullptr);
  EXPECT_EQ(flows->authorizationCode(), nullptr);
  EXPECT_EQ(scheme.nodeType(), NodeType::OAuth2SecurityScheme);
}

TEST(OAuthFlows, ASecondFlowOfAKindIsRefused) {
  OAuthFlows flows(nullptr);
  flows.addImplicit("https://first");
  EXPECT_THAT([&] { flows.addImplicit("https://second"); },
              ThrowsMessage<std::runtime_error>(StrEq("Implicit OAuth flow already exists")));
  // The refused second add leaves the first flow and its URL in place.
  EXPECT_EQ(flows.implicit()->authorizationUrl(), "https://first");
  flows.addPassword("t");
  EXPECT_THAT([&] { flows.addPassword("t"); },
              ThrowsMessage<std::runtime_error>(StrEq("Password OAuth flow already exists")));
  flows.addClientCredentials("t");
  EXPECT_THAT(
      [&] { flows.addClientCredentials("t"); },
      ThrowsMessage<std::runtime_error>(StrEq("Client credentials OAuth flow already exists")));
  // The authorization code flow takes two URLs, and the returned pointer reports its own node
  // type.
  AuthorizationCodeOAuthFlow* const code = flows.addAuthorizationCode("a", "t");
  EXPECT_EQ(code->nodeType(), NodeType::AuthorizationCodeOAuthFlow);
  EXPECT_THAT(
      [&] { flows.addAuthorizationCode("a", "t"); },
      ThrowsMessage<std::runtime_error>(StrEq("Authorization code OAuth flow already exists")));
  flows.removeImplicit();
  // Removing the implicit flow frees its slot, so a new one can be added.
  EXPECT_NE(flows.addImplicit("https://third"), nullptr);
}

TEST(OAuthFlow, ScopesReplaceDescriptionsAndMatchExactly) {
  PasswordOAuthFlow flow(nullptr, "https://token");
  flow.addScope("read", "Read");
  // The same scope name again replaces the description instead of adding an entry.
  flow.addScope("read", "Read all");
  EXPECT_EQ(flow.scopes().size(), 1u);
  EXPECT_EQ(flow.scopes().at("read"), "Read all");
  EXPECT_TRUE(flow.hasScope("read"));
  // Scope names match exactly, so "Read" is not "read".
  EXPECT_FALSE(flow.hasScope("Read"));
}

TEST(SecuritySchemeConversions, HttpSchemesReadAnyCaseAndWriteTheRegisteredForm) {
  // Scheme names are read in any case, while writing gives back the registered spelling, such as
  // DPoP in mixed case.
  EXPECT_EQ(stringToHttpSchemeScheme("SCRAM-SHA-256"), HTTPSecurityScheme::Scheme::scramSha256);
  EXPECT_EQ(stringToHttpSchemeScheme("scram-sha-1"), HTTPSecurityScheme::Scheme::scramSha1);
  for (char const* text : {"Bearer", "bearer", "BEARER"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(stringToHttpSchemeScheme(text), HTTPSecurityScheme::Scheme::bearer);
  }
  EXPECT_EQ(httpSchemeSchemeToString(HTTPSecurityScheme::Scheme::dpop), "DPoP");
  EXPECT_EQ(httpSchemeSchemeToString(HTTPSecurityScheme::Scheme::vapid), "vapid");
  // A name outside the known schemes throws, quoting the text.
  EXPECT_THAT([] { stringToHttpSchemeScheme("token"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid HTTP scheme: token")));
}

TEST(SecuritySchemeConversions, ApiKeyLocationsHaveNoPathValue) {
  EXPECT_EQ(stringToApiKeySchemeLocation("header"), ApiKeySecurityScheme::Location::header);
  // Pins header's underlying value at 1, so reordering Location would fail this test.
  EXPECT_EQ(static_cast<int>(stringToApiKeySchemeLocation("header")), 1);
  EXPECT_EQ(apiKeySchemeLocationToString(ApiKeySecurityScheme::Location::cookie), "cookie");
  // path is not an apiKey location, so it throws, quoting the text.
  EXPECT_THAT([] { stringToApiKeySchemeLocation("path"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid apiKey location: path")));
}

TEST(SecuritySchemeConversions, TypesAndNodeTypes) {
  for (char const* text : {"apiKey", "http", "mutualTLS", "oauth2", "openIdConnect"}) {
    SCOPED_TRACE(text);
    // Each of the five type names must survive the conversion to a type and back unchanged.
    EXPECT_EQ(securitySchemeTypeToString(stringToSecuritySchemeType(text)), text);
  }
  EXPECT_THAT([] { stringToSecuritySchemeType("oauth"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid security scheme type: oauth")));
  // An openIdConnect scheme type maps to the OpenIdConnectSecurityScheme node type.
  EXPECT_EQ(schemaTypeToNodeType(SecurityScheme::Type::openIdConnect),
            NodeType::OpenIdConnectSecurityScheme);
  EXPECT_EQ(flowTypeToNodeType(OAuthFlow::Type::authorizationCode),
            NodeType::AuthorizationCodeOAuthFlow);
  // A flow type cast from 4 is expected to have no node type and to throw.
  EXPECT_THAT([] { flowTypeToNodeType(static_cast<OAuthFlow::Type>(4)); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid OAuthFlow type")));
}

}  // namespace
}  // namespace corvane::openapi
