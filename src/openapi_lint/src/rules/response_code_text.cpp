/*
 * Classifies three-character response keys by shape alone; both predicates share the length and
 * first-digit test, so a key like "2000" or "600" fails both.
 */
#include "rules/response_code_text.h"

namespace corvane::openapi_lint {

namespace {

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

bool hasClassDigit(std::string const& key) {
  return key.size() == 3 && key[0] >= '1' && key[0] <= '5';
}

}  // namespace

bool isSpecificResponseCode(std::string const& key) {
  return hasClassDigit(key) && isDigit(key[1]) && isDigit(key[2]);
}

bool isGenericResponseCode(std::string const& key) {
  return hasClassDigit(key) && key[1] == 'X' && key[2] == 'X';
}

}  // namespace corvane::openapi_lint
