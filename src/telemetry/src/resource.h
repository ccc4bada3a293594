#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::telemetry {

// The attributes describing the traced process: "service.name" (default "unknown_service") and
// "telemetry.sdk.language" ("cpp"), then the `key=value` pairs of `environmentValue` (the
// OTEL_RESOURCE_ATTRIBUTES variable, comma-separated, values percent-decoded). A pair whose key
// is already present replaces its value; entries without "=" or with an empty key are skipped.
std::vector<std::pair<std::string, std::string>> makeResource(char const* environmentValue);

}  // namespace corvane::telemetry
