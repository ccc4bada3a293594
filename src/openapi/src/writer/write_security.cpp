// Writing security schemes, OAuth flows and their scope maps. Schemes appear only in the
// components: nothing refers to one through a Reference.

#include <string>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/security_scheme.h"
#include "writer/writer.h"

namespace corvane::openapi {

// Writes "type" and any "description" first, then the fields of the kind that type() names, then
// extensions, and last the recorded key order, once every property exists. The static_casts below
// are valid only while each Type value matches the concrete class of the scheme.
void Writer::writeSecurityScheme(SecurityScheme const* scheme, jv::JV* object) {
  writeString(securitySchemeTypeToString(scheme->type()), object, "type");
  writeOptionalString(scheme->description(), object, "description");
  switch (scheme->type()) {
    case SecurityScheme::Type::apiKey: {
      auto const* const apiKey = static_cast<ApiKeySecurityScheme const*>(scheme);
      writeString(apiKey->name(), object, "name");
      writeString(apiKeySchemeLocationToString(apiKey->location()), object, "in");
      break;
    }
    case SecurityScheme::Type::http: {
      auto const* const http = static_cast<HTTPSecurityScheme const*>(scheme);
      writeString(httpSchemeSchemeToString(http->scheme()), object, "scheme");
      writeOptionalString(http->bearerFormat(), object, "bearerFormat");
      break;
    }
    // A mutual TLS scheme has nothing beyond "type" and "description".
    case SecurityScheme::Type::mutualTLS:
      break;
    case SecurityScheme::Type::oauth2:
      // The "flows" object is created empty here and then filled by writeOAuthFlows.
      writeOAuthFlows(static_cast<OAuth2SecurityScheme const*>(scheme)->flows(),
                      object->setObjectProperty("flows"));
      break;
    case SecurityScheme::Type::openIdConnect:
      writeString(static_cast<OpenIdConnectSecurityScheme const*>(scheme)->openIdConnectUrl(),
                  object, "openIdConnectUrl");
      break;
    // Any type outside the five kinds above ends in unreachable instead of writing an incomplete
    // scheme.
    default:
      corvane::unreachable(nullptr, "src/openapi/src/writer", __LINE__);
  }
  writeExtensions(scheme, object);
  copyPropertyOrder(scheme, object);
}

namespace {

// Completes a flow object whose URLs the caller has set: scopes, extensions, key order.
void finishFlow(Writer& writer, OAuthFlow const* flow, jv::JV* object) {
  // The "scopes" property must exist before the keyed copyPropertyOrder, because that overload
  // finds its target through object->property("scopes"). Reordering these two calls would look up
  // a missing property.
  writer.writeScopeMap(flow, object->setObjectProperty("scopes"));
  writer.copyPropertyOrder(flow, "scopes", object);
  writer.writeExtensions(flow, object);
  // The flow's own key order comes last, after the URLs set by the caller, "scopes" and the
  // extensions.
  writer.copyPropertyOrder(flow, object);
}

}  // namespace

// Each of the four flows is written only when present, in the fixed order implicit, password,
// clientCredentials, authorizationCode. The implicit flow takes only "authorizationUrl", password
// and clientCredentials take only "tokenUrl", and authorizationCode takes both. The recorded
// source order is appended once all flows are written.
void Writer::writeOAuthFlows(OAuthFlows const* flows, jv::JV* object) {
  if (auto const* flow = flows->implicit()) {
    jv::JV* const item = object->setObjectProperty("implicit");
    writeString(flow->authorizationUrl(), item, "authorizationUrl");
    writeOptionalString(flow->refreshUrl(), item, "refreshUrl");
    finishFlow(*this, flow, item);
  }
  if (auto const* flow = flows->password()) {
    jv::JV* const item = object->setObjectProperty("password");
    writeString(flow->tokenUrl(), item, "tokenUrl");
    writeOptionalString(flow->refreshUrl(), item, "refreshUrl");
    finishFlow(*this, flow, item);
  }
  if (auto const* flow = flows->clientCredentials()) {
    jv::JV* const item = object->setObjectProperty("clientCredentials");
    writeString(flow->tokenUrl(), item, "tokenUrl");
    writeOptionalString(flow->refreshUrl(), item, "refreshUrl");
    finishFlow(*this, flow, item);
  }
  if (auto const* flow = flows->authorizationCode()) {
    jv::JV* const item = object->setObjectProperty("authorizationCode");
    writeString(flow->authorizationUrl(), item, "authorizationUrl");
    writeString(flow->tokenUrl(), item, "tokenUrl");
    writeOptionalString(flow->refreshUrl(), item, "refreshUrl");
    finishFlow(*this, flow, item);
  }
  writeExtensions(flows, object);
  copyPropertyOrder(flows, object);
}

void Writer::writeScopeMap(OAuthFlow const* flow, jv::JV* scopes) {
  // One string property per scope, with the scope name as key and its description as value. An
  // empty scope map still leaves an empty "scopes" object, because the caller creates it first.
  for (auto const& [name, description] : flow->scopes()) writeString(description, scopes, name);
}

}  // namespace corvane::openapi
