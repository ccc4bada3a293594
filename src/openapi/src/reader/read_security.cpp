// The readers of the components' security schemes and of the flows of an OAuth 2 scheme.

#include <optional>
#include <stdexcept>
#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/security_scheme.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"
#include "reader/value_kind.h"

namespace corvane::openapi {
namespace {

// The enumeration value of a required text member, or nothing when the model does not know the
// text; `convert` throws std::runtime_error naming it. Security schemes are few: the text is
// copied for the converters, which take the standard string.
template <typename Convert>
auto convertMember(jv::JV const* object, char const* key, Convert&& convert)
    -> std::optional<decltype(convert(std::string()))> {
  // The text is read before the try block, so only a failure of `convert` becomes an empty result;
  // anything raised while reading the member passes on to the caller.
  std::string const text(object->stringPropertyValue(key));
  try {
    // Only std::runtime_error is caught, which is how a converter reports text it does not know;
    // any other exception from the converter propagates.
    return convert(text);
  } catch (std::runtime_error const&) {
    return std::nullopt;
  }
}

}  // namespace

// A scheme whose type, apiKey location or HTTP scheme is unknown is left out with one issue at
// that text; the other schemes are still read.
void Parser::readSecurityScheme(jv::JV const* object, Components* components,
                                std::string const& name) {
  // Reports an unknown text at the member's own value. For example, a type of "foo" gives the
  // issue "Invalid security scheme type: foo". The lambda returns void, so `return
  // rejectText(...)` leaves the method before any scheme is added, mapped or given a description
  // or extensions.
  auto const rejectText = [&](char const* key, char const* message) {
    jv::JV const* const value = object->property(key);
    addIssue(components, value, message + std::string(value->stringValue()));
  };
  auto const type = convertMember(object, "type", stringToSecuritySchemeType);
  if (!type) return rejectText("type", "Invalid security scheme type: ");
  SecurityScheme* scheme = nullptr;
  switch (*type) {
    case SecurityScheme::Type::apiKey: {
      auto const location = convertMember(object, "in", stringToApiKeySchemeLocation);
      auto const& parameterName = object->stringPropertyValue("name");
      if (!location) return rejectText("in", "Invalid apiKey location: ");
      // The scheme is added only once the location has converted; the parameter name is copied
      // into the standard string the components take.
      scheme = components->addApiKeyScheme(name, std::string(parameterName), *location);
      break;
    }
    case SecurityScheme::Type::http: {
      auto const httpScheme = convertMember(object, "scheme", stringToHttpSchemeScheme);
      if (!httpScheme) return rejectText("scheme", "Invalid HTTP scheme: ");
      HTTPSecurityScheme* const http = components->addHttpScheme(name, *httpScheme);
      // The bearer format is optional and belongs to the HTTP scheme, so it is set through `http`
      // before that pointer is widened to the base type.
      readOptionalStringProperty(object, "bearerFormat", http,
                                 &HTTPSecurityScheme::setBearerFormat);
      scheme = http;
      break;
    }
    case SecurityScheme::Type::mutualTLS:
      scheme = components->addMutualTlsScheme(name);
      break;
    case SecurityScheme::Type::oauth2: {
      OAuth2SecurityScheme* const oauth2 = components->addOAuth2Scheme(name);
      // Flows are optional; without them the scheme keeps whatever flows object addOAuth2Scheme
      // gave it.
      if (jv::JV const* flows = object->optionalObjectProperty("flows")) {
        readOAuthFlows(flows, oauth2);
      }
      scheme = oauth2;
      break;
    }
    case SecurityScheme::Type::openIdConnect:
      scheme = components->addOpenIdConnectScheme(
          name, std::string(object->stringPropertyValue("openIdConnectUrl")));
      break;
  }
  // These steps are shared by every case that added a scheme: map it to its source object, then
  // read its optional description and its extensions.
  result_->addMapping(scheme, object);
  readOptionalStringProperty(object, "description", scheme, &SecurityScheme::setDescription);
  readExtensions(object, scheme);
}

void Parser::readOAuthFlows(jv::JV const* object, OAuth2SecurityScheme* scheme) {
  // The flows object belongs to the scheme and is not created here; it is mapped and given its
  // extensions before any single flow is read.
  OAuthFlows* const flows = scheme->flows();
  result_->addMapping(flows, object);
  readExtensions(object, flows);
  // Each of the four flows is optional and read independently of the others. A flow is created
  // with its required URLs, mapped to its own object, then given the fields that all flows share.
  if (jv::JV const* flow = object->optionalObjectProperty("implicit")) {
    OAuthFlow* const implicit =
        flows->addImplicit(std::string(flow->stringPropertyValue("authorizationUrl")));
    result_->addMapping(implicit, flow);
    readOAuthFlowCommon(flow, implicit);
  }
  if (jv::JV const* flow = object->optionalObjectProperty("password")) {
    OAuthFlow* const password =
        flows->addPassword(std::string(flow->stringPropertyValue("tokenUrl")));
    result_->addMapping(password, flow);
    readOAuthFlowCommon(flow, password);
  }
  if (jv::JV const* flow = object->optionalObjectProperty("clientCredentials")) {
    OAuthFlow* const credentials =
        flows->addClientCredentials(std::string(flow->stringPropertyValue("tokenUrl")));
    result_->addMapping(credentials, flow);
    readOAuthFlowCommon(flow, credentials);
  }
  if (jv::JV const* flow = object->optionalObjectProperty("authorizationCode")) {
    // Both URLs are read before the flow is created; the add call takes the authorization URL
    // first and the token URL second, the reverse of the reading order.
    auto const& tokenUrl = flow->stringPropertyValue("tokenUrl");
    auto const& authorizationUrl = flow->stringPropertyValue("authorizationUrl");
    OAuthFlow* const code =
        flows->addAuthorizationCode(std::string(authorizationUrl), std::string(tokenUrl));
    result_->addMapping(code, flow);
    readOAuthFlowCommon(flow, code);
  }
}

void Parser::readOAuthFlowCommon(jv::JV const* object, OAuthFlow* flow) {
  readOptionalStringProperty(object, "refreshUrl", flow, &OAuthFlow::setRefreshUrl);
  // Unlike the refresh URL, the scopes member is read with the required accessor. Each scope's
  // value must be a string, so {"read": "Read access"} adds the scope "read" with that
  // description.
  jv::JV const* const scopes = object->objectProperty("scopes");
  readMembers(flow, scopes, reader::ValueKind::string,
              [&](std::string_view name, jv::JV const* description) {
                flow->addScope(std::string(name), std::string(description->stringValue()));
              });
  // Scopes are kept on the flow as name and description texts, so their object is mapped under the
  // key "scopes" on the flow itself; extensions are read last.
  result_->addMapping(flow, "scopes", scopes);
  readExtensions(object, flow);
}

}  // namespace corvane::openapi
