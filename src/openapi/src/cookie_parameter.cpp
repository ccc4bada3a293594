/*
 * A cookie parameter: a Parameter created with the cookie location and the name its creator
 * passes.
 */
#include "corvane/openapi/cookie_parameter.h"

namespace corvane::openapi {

CookieParameter::CookieParameter(Node* parent, std::string const& name)
    : Parameter(parent, Location::cookie, name, false) {}

CookieParameter::~CookieParameter() = default;

}  // namespace corvane::openapi
