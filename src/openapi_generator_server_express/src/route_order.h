#pragma once

// The one order in which the modules index registers the routes of all modules. Express answers
// a request with the first registered route that matches it; in this order that is the route
// whose path matches the request with the most literal segments from the left, whichever module
// holds it.

#include <string>
#include <vector>

#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi_generator::server_express {

// "METHOD PATH" (the method's key and the Express path) of every operation's route, ordered
// segment by segment from the left: a segment of literal text only, then one of literal text and
// parameters (the more literal bytes, the earlier), then one parameter alone; a path that ends
// where another goes on comes first. Routes alike in all that follow in document path order,
// then method order.
std::vector<std::string> routeRegistrationOrder(
    std::vector<openapi::OperationInfo> const& operations);

}  // namespace corvane::openapi_generator::server_express
