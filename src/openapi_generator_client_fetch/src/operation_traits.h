#pragma once

// What an operation's function needs to know about the request it sends and the reply it reads.

#include <optional>
#include <string>

#include "corvane/openapi/operation_method.h"

namespace corvane::openapi {
class MediaType;
class Operation;
class Parameter;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::client_fetch {

// Whether the operation's success response (the first "2…" key in key order) has a JSON media
// type ("application/json", or any type ending in "+json"), so its body can be parsed as JSON.
bool answersWithJson(openapi::Operation const& operation);

// Whether the operation declares a request body that fetch refuses to send: GET and HEAD requests
// carry none.
bool declaresUnsendableBody(openapi::Operation const& operation, HttpMethod method);

// How a request body is written, chosen by its media type.
enum class BodyEncoding {
  // JSON.stringify, for a JSON media type, and for a body declared without media types.
  Json,
  // "application/x-www-form-urlencoded": the fields URL-encoded.
  FormUrlEncoded,
  // "multipart/form-data": a FormData, whose content type with its boundary fetch sets.
  Multipart,
  // Any other media type: the value as it is given.
  AsGiven,
};

struct RequestBodyMedia {
  BodyEncoding encoding = BodyEncoding::Json;
  // The content type sent: the declared media type. Empty when none of our own is sent: a JSON
  // body declared without media types keeps the common one, and fetch sets that of a multipart
  // body (with its boundary) and of a body whose media type is a range such as "*/*".
  std::string contentType;
  // Borrowed from the document model; null for a body declared without media types.
  openapi::MediaType const* mediaType = nullptr;
};

// The media type the operation's request body is sent in: the first JSON one in key order, else
// the first one. None when no body is sent (none declared, or a GET or HEAD).
std::optional<RequestBodyMedia> requestBodyMedia(openapi::Operation const& operation,
                                                 HttpMethod method);

// Whether the security requirements that apply to the operation (its own, or else the document's)
// name an apiKey scheme that travels in a cookie: only then is the authorization cookie sent.
bool needsAuthorizationCookie(openapi::Operation const& operation);

// How a parameter's value is written: in its style, for a parameter described by "schema", or as
// one text in the media type that its "content" gives.
enum class ParameterForm {
  Styled,
  // JSON text, for a JSON media type.
  JsonText,
  // Any other media type: the value as String writes it.
  PlainText,
};

ParameterForm parameterForm(openapi::Parameter const& parameter);

}  // namespace corvane::openapi_generator::client_fetch
