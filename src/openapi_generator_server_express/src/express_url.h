#pragma once

// OpenAPI path templates as Express route paths.

#include <string>

namespace corvane::openapi_generator::server_express {

// Every "{name}" becomes ":name", left to right without overlaps; everything else is kept as it
// is, with no escaping: "/pets/{petId}" gives "/pets/:petId", "/files/{}" stays as it is.
std::string pathItemUrlToExpressUrlExp(std::string const& url);

}  // namespace corvane::openapi_generator::server_express
