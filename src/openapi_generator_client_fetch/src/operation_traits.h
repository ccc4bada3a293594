#pragma once

// What an operation's function needs to know about the request it sends and the reply it reads.

namespace corvane::openapi {
class Operation;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::client_fetch {

// Whether the operation's success response (the first "2…" key in key order) has a JSON media
// type ("application/json", or any type ending in "+json"), so its body can be parsed as JSON.
bool answersWithJson(openapi::Operation const& operation);

// Whether the security requirements that apply to the operation (its own, or else the document's)
// name an apiKey scheme that travels in a cookie: only then is the authorization cookie sent.
bool needsAuthorizationCookie(openapi::Operation const& operation);

}  // namespace corvane::openapi_generator::client_fetch
