/*
 * Orders the routes of all modules so that the first registration matching a request is the most
 * literal one. Each operation's path is converted to its Express route, and the route's segments
 * are scored into a literalness vector. The registrations are sorted by that vector, then by the
 * OperationInfo values. The resulting "method path" keys are returned in that order.
 */
#include "route_order.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "corvane/openapi/operation_method.h"
#include "express_url.h"

namespace corvane::openapi_generator::server_express {

namespace {

// Per segment, lower for a segment that matches more literally: its kind (0 literal text only,
// 1 literal text and parameters, 2 one parameter alone), then, for the second kind, the negated
// count of its literal bytes.
using Literalness = std::vector<std::pair<int, std::ptrdiff_t>>;

// Example: "/pets/{id}.json" splits into "", "pets" and "{id}.json", which score (0,0), (0,0) and
// (1,-5).
Literalness literalnessOf(std::vector<RouteSegment> const& segments) {
  Literalness literalness;
  for (RouteSegment const& segment : segments) {
    if (segment.parameters == 0) {
      literalness.emplace_back(0, 0);
    } else if (segment.parameters == 1 && segment.literalBytes == 0) {
      literalness.emplace_back(2, 0);
    } else {
      // Negating makes more literal bytes sort lower: "v{x}.json" scores -6 and comes before
      // "{x}.js", which scores -3.
      literalness.emplace_back(1, -static_cast<std::ptrdiff_t>(segment.literalBytes));
    }
  }
  return literalness;
}

struct Registration {
  Literalness literalness;
  // Points into the caller's vector, so it is valid only during the call.
  openapi::OperationInfo const* operation;
  std::string key;
};

}  // namespace

std::vector<std::string> routeRegistrationOrder(
    std::vector<openapi::OperationInfo> const& operations) {
  std::vector<Registration> registrations;
  registrations.reserve(operations.size());
  for (openapi::OperationInfo const& info : operations) {
    // Not const, so that its path can be moved into the key.
    ExpressRoute route = toExpressRoute(info.path);
    registrations.push_back(
        {literalnessOf(route.segments), &info,
         openapi::operationMethodToString(info.method) + " " + std::move(route.path)});
  }
  std::sort(registrations.begin(), registrations.end(),
            [](Registration const& left, Registration const& right) {
              // The vectors compare element by element, so a path whose scores are a prefix of
              // another path's scores sorts first. Equal scores fall back to comparing the
              // OperationInfo values.
              return std::tie(left.literalness, *left.operation) <
                     std::tie(right.literalness, *right.operation);
            });
  std::vector<std::string> keys;
  keys.reserve(registrations.size());
  for (Registration& registration : registrations) keys.push_back(std::move(registration.key));
  return keys;
}

}  // namespace corvane::openapi_generator::server_express
