/*
 * Converts severities to and from their text forms.
 */
#include "corvane/openapi_lint/types.h"

#include <stdexcept>

#include "corvane/foundation/assert.h"

namespace corvane::openapi_lint {

Severity severityFromString(std::string const& text) {
  // Matching is exact and case-sensitive, so "Error" or " error" throws.
  if (text == "error" || text == "err") return Severity::error;
  if (text == "warning" || text == "warn") return Severity::warning;
  throw std::runtime_error("Invalid severity");
}

std::string severityToString(Severity severity) {
  switch (severity) {
    case Severity::warning:
      return "warning";
    case Severity::error:
      return "error";
  }
  // Reached only for a value outside the two enumerators, such as one cast from an integer.
  unreachable(nullptr, "src/openapi_lint/src/types", __LINE__);
}

}  // namespace corvane::openapi_lint
