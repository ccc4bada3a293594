#pragma once

// The SPDX licence identifiers that license-defined accepts.

#include <string_view>

namespace corvane::openapi_lint {

// Exact, case-sensitive: "MIT" is one, "mit" is not; the empty text is not.
bool isSpdxIdentifier(std::string_view identifier);

}  // namespace corvane::openapi_lint
