#include "operation_traits.h"

#include <string>
#include <string_view>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/security_requirement.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

bool isJsonMediaType(std::string contentType) {
  contentType = asciiToLower(contentType.substr(0, contentType.find(';')));
  while (!contentType.empty() && contentType.back() == ' ') contentType.pop_back();
  return contentType == "application/json" || endsWith(contentType, "+json");
}

openapi::Response const* successResponse(openapi::Operation const& operation) {
  if (operation.responses() == nullptr) return nullptr;
  for (auto const& [key, node] : operation.responses()->responses()) {
    if (startsWith(key, "2") && node) return node->resolveNodeAs<openapi::Response>();
  }
  return nullptr;
}

bool isCookieApiKey(openapi::Components const* components, std::string const& schemeName) {
  if (components == nullptr) return false;
  auto const found = components->securitySchemes().find(schemeName);
  if (found == components->securitySchemes().end() || !found->second) return false;
  auto const* apiKey = found->second->resolveNodeAs<openapi::ApiKeySecurityScheme>();
  return apiKey != nullptr && apiKey->location() == openapi::ApiKeySecurityScheme::Location::cookie;
}

}  // namespace

bool answersWithJson(openapi::Operation const& operation) {
  openapi::Response const* response = successResponse(operation);
  if (response == nullptr) return false;
  for (auto const& [contentType, mediaType] : response->mediaTypes()) {
    if (isJsonMediaType(contentType)) return true;
  }
  return false;
}

bool needsAuthorizationCookie(openapi::Operation const& operation) {
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(operation.root());
  if (document == nullptr) return false;
  auto const& requirements = operation.inheritsSecurity() ? document->securityRequirements()
                                                          : operation.securityRequirements();
  for (auto const& requirement : requirements) {
    for (auto const& [schemeName, scopes] : requirement->items()) {
      if (isCookieApiKey(document->components(), schemeName)) return true;
    }
  }
  return false;
}

}  // namespace corvane::openapi_generator::client_fetch
