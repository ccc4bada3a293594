#pragma once

// A document that nests schemas through references, for the runs that go past the nesting limit:
// the response schema of GET /a starts a chain of component schemas S0, S1, ... S<links>, each
// holding a reference to the next under "not", the last a string. S<n> stands on line 14 + n,
// its value right after "S<n>: ".

#include <string>

namespace corvane::cli_test {

inline std::string schemaChain(int links) {
  std::string text =
      "openapi: 3.0.3\ninfo: {title: Chain, version: 1.0.0}\npaths:\n  /a:\n    get:\n"
      "      responses:\n        '200':\n          description: ok\n          content:\n"
      "            application/json:\n"
      "              schema: {$ref: '#/components/schemas/S0'}\ncomponents:\n  schemas:\n";
  for (int i = 0; i < links; ++i) {
    text += "    S" + std::to_string(i) + ": {not: {$ref: '#/components/schemas/S" +
            std::to_string(i + 1) + "'}}\n";
  }
  return text + "    S" + std::to_string(links) + ": {type: string}\n";
}

}  // namespace corvane::cli_test
