#pragma once

// Random identifiers for fixes that must invent one.

#include <string>

namespace corvane::openapi_lint {

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx in lower-case hexadecimal, y one of 8, 9, a, b (RFC 4122
// version 4). One generator, seeded once per process; meant for the single lint thread.
std::string generateUuidV4();

}  // namespace corvane::openapi_lint
