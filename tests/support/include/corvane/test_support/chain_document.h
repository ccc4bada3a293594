#pragma once

// Documents whose component schemas form a chain, each referring to the next, for tests of walks
// that must not nest once per link. Tests make them at run time: they are megabytes long.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::test_support {

// An OpenAPI 3.0 document whose schemas "S0" to "S<links>" are `link` with "NEXT" replaced by a
// reference to the next schema, the last one a string schema; one operation's response uses "S0".
// E.g. link R"({"allOf": [NEXT]})".
std::string schemaChainDocument(std::size_t links, std::string_view link);

}  // namespace corvane::test_support
