/*
 * Answers what an operation's function needs from the document model. It finds whether the first
 * success response has a JSON media type and whether a GET or HEAD declares a body. It also picks
 * which declared media type a body is sent in, and how, and whether the applicable security names
 * a cookie apiKey scheme. Last, it decides how one parameter's value is written. Each function
 * only reads the operation and its document and keeps no state, so the calls need no order.
 */
#include "operation_traits.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/media_type_name.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "corvane/openapi/security_requirement.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

using openapi::isJsonMediaType;
using openapi::mediaTypeEssence;

BodyEncoding encodingOf(std::string const& contentType) {
  std::string const essence = mediaTypeEssence(contentType);
  if (isJsonMediaType(essence)) return BodyEncoding::Json;
  if (essence == "application/x-www-form-urlencoded") return BodyEncoding::FormUrlEncoded;
  if (essence == "multipart/form-data") return BodyEncoding::Multipart;
  return BodyEncoding::AsGiven;
}

// The first key starting with "2" that has a node is taken, in the responses' own iteration order;
// "default" never counts. The result is null when the operation has no responses or no such key.
openapi::Response const* successResponse(openapi::Operation const& operation) {
  if (operation.responses() == nullptr) return nullptr;
  for (auto const& [key, node] : operation.responses()->responses()) {
    if (startsWith(key, "2") && node) return node->resolveNodeAs<openapi::Response>();
  }
  return nullptr;
}

// Gives false when there are no components, no scheme of that name, a null entry, a scheme that
// does not resolve to an apiKey, or an apiKey sent in a header or query.
bool isCookieApiKey(openapi::Components const* components, std::string const& schemeName) {
  if (components == nullptr) return false;
  auto const found = components->securitySchemes().find(schemeName);
  if (found == components->securitySchemes().end() || !found->second) return false;
  auto const* apiKey = found->second->resolveNodeAs<openapi::ApiKeySecurityScheme>();
  return apiKey != nullptr && apiKey->location() == openapi::ApiKeySecurityScheme::Location::cookie;
}

}  // namespace

// One JSON media type among the response's is enough; false when no success response is found.
bool answersWithJson(openapi::Operation const& operation) {
  openapi::Response const* response = successResponse(operation);
  if (response == nullptr) return false;
  for (auto const& [contentType, mediaType] : response->mediaTypes()) {
    if (isJsonMediaType(contentType)) return true;
  }
  return false;
}

// Only the method and whether a request body is declared matter; the body's contents are never
// looked at.
bool declaresUnsendableBody(openapi::Operation const& operation, HttpMethod method) {
  return (method == HttpMethod::GET || method == HttpMethod::HEAD) &&
         operation.requestBody() != nullptr;
}

std::optional<RequestBodyMedia> requestBodyMedia(openapi::Operation const& operation,
                                                 HttpMethod method) {
  openapi::RequestBody const* body = operation.requestBody();
  // A GET or HEAD body is treated exactly like no body at all, so the function's signature gets no
  // body argument.
  if (body == nullptr || declaresUnsendableBody(operation, method)) return std::nullopt;
  auto const& mediaTypes = body->mediaTypes();
  // A body without media types falls back to the defaults: Json encoding, no content type of its
  // own, and a null media type.
  if (mediaTypes.empty()) return RequestBodyMedia{};
  auto chosen = std::find_if(mediaTypes.begin(), mediaTypes.end(),
                             [](auto const& entry) { return isJsonMediaType(entry.first); });
  // Without a JSON type, the first key in key order is taken.
  if (chosen == mediaTypes.end()) chosen = mediaTypes.begin();
  std::string const& contentType = chosen->first;
  BodyEncoding const encoding = encodingOf(contentType);
  // Any "*" marks a media range, which names no concrete type to send.
  bool const fetchSetsType =
      encoding == BodyEncoding::Multipart || contentType.find('*') != std::string::npos;
  // A sent content type is the declared key whole, parameters included, so
  // "application/x-www-form-urlencoded; charset=utf-8" goes out as written.
  return RequestBodyMedia{encoding, fetchSetsType ? std::string() : contentType,
                          chosen->second.get()};
}

// An operation whose root is not a full document gives false. The operation's own requirements
// replace the document's only when it does not inherit them. Any cookie apiKey in any requirement
// is enough, and scopes are ignored.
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

// Only a parameter described by a media type leaves Styled. Its content-type key then picks JSON
// text or String's text.
ParameterForm parameterForm(openapi::Parameter const& parameter) {
  auto const& description = parameter.schemaOrMediaType();
  if (description.schemaMode() != openapi::SchemaOrMediaType::SchemaMode::mediaType) {
    return ParameterForm::Styled;
  }
  return isJsonMediaType(description.mediaType().first) ? ParameterForm::JsonText
                                                        : ParameterForm::PlainText;
}

}  // namespace corvane::openapi_generator::client_fetch
