#pragma once

// The words that reports print for change types, targets and severity classes. Values outside the
// enumerations are contract failures.

#include <string>

#include "corvane/openapi_diff/change.h"

namespace corvane::openapi_diff {

// "added", "property_added", ..., "extension_modified".
std::string changeTypeToString(ChangeType type);
// "openapi", "info", ..., "webhook".
std::string targetToString(ChangeTarget target);
// The style class of a change in HTML output: the same words as severityToString.
std::string severityToClassName(ChangeSeverity severity);

}  // namespace corvane::openapi_diff
