#pragma once

// OpenAPI path templates as Express route paths that match exactly the document's paths.

#include <cstddef>
#include <string>
#include <vector>

namespace corvane::openapi_generator::server_express {

// A path parameter: the name the route gives it (letters, digits and "_", which Express accepts)
// and the name the document gives it.
struct RouteParameter {
  std::string routerName;
  std::string documentName;
};

// A segment of the document's path, the text between two slashes: how many of its bytes are
// literal text and how many parameters it holds.
struct RouteSegment {
  std::size_t literalBytes = 0;
  std::size_t parameters = 0;
};

struct ExpressRoute {
  std::string path;
  std::vector<RouteParameter> parameters;
  // Split at every "/": "/a/{b}.json" has "" (before the first slash), "a" and "{b}.json".
  std::vector<RouteSegment> segments;
};

// Every "{name}" (one or more bytes other than "}") becomes a route parameter: ":name" when the
// name is letters, digits and "_", else the name with every run of other bytes replaced by "_"
// ("param" when nothing is left), numbered "_2", "_3", … when an earlier parameter of the path has
// it or when it is "__proto__", which Express cannot keep among a request's parameters. Between
// them the literal text is written as a client sends it and as the router matches it literally:
// bytes a URL percent-encodes in a path (controls, blank, '"', "#", "<", ">", "?", "`", "{", "}",
// and every byte outside ASCII, a lone surrogate taken as U+FFFD) as "%XX"; the bytes the router
// reads as pattern syntax ("\", "^", "$", "|", "*", "+", "(", ")", "[", "]", ":") behind a
// backslash; a letter, digit or "_" right after a parameter as "\xHH", so that it does not lengthen
// the parameter's name. "/users/{user-id}" gives "/users/:user_id", "/v1/items:batchGet" gives
// "/v1/items\:batchGet".
ExpressRoute toExpressRoute(std::string const& url);

// The path of toExpressRoute.
std::string pathItemUrlToExpressUrlExp(std::string const& url);

}  // namespace corvane::openapi_generator::server_express
