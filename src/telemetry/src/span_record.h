#pragma once

#include <string>
#include <utility>
#include <vector>

#include "corvane/telemetry/span.h"

namespace corvane::telemetry {

// The text block of one ended span, from "{\n" to "}\n".
std::string formatSpanRecord(Span const& span,
                             std::vector<std::pair<std::string, std::string>> const& resource);

}  // namespace corvane::telemetry
