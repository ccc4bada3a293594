#pragma once

// Documents whose component schemas form a chain, each referring to the next, for tests of walks
// that must not nest once per link. Tests make them at run time: they are megabytes long.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::test_support {

// The "components/schemas" object of schemas "S0" to "S<links>": each `link` with every "NEXT"
// replaced by the quoted pointer to the next schema and every "INDEX" by its own number, the last
// one `last`. E.g. link R"({"allOf": [{"$ref": NEXT}]})".
std::string schemaChain(std::size_t links, std::string_view link, std::string_view last);

// The same ring of schemas "S0" to "S<links - 1>": the last one's NEXT points to "S0".
std::string schemaRing(std::size_t links, std::string_view link);

// An OpenAPI 3.0 document whose schemas are schemaChain(links, link, a string schema); one
// operation's response uses "S0".
std::string schemaChainDocument(std::size_t links, std::string_view link);

}  // namespace corvane::test_support
