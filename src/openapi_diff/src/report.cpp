#include "report.h"

#include <cstddef>

#include "corvane/foundation/assert.h"

namespace corvane::openapi_diff {

namespace {

constexpr char const* kSourceFile = "src/openapi_diff/src/report";

std::size_t counterIndex(ChangeSeverity severity, std::int32_t line) {
  auto const value = static_cast<std::int32_t>(severity);
  if (value < 0 || value > 3) unreachable("Unsupported severity", kSourceFile, line);
  return static_cast<std::size_t>(value);
}

}  // namespace

Report::Report() = default;

Report::~Report() = default;

void Report::updateStats(ChangeSeverity severity) {
  std::size_t const index = counterIndex(severity, __LINE__);
  if (severity > maxSeverity) maxSeverity = severity;
  ++counts[index];
}

unsigned Report::count() const { return counts[0] + counts[1] + counts[2] + counts[3]; }

unsigned Report::count(ChangeSeverity severity) const {
  return counts[counterIndex(severity, __LINE__)];
}

}  // namespace corvane::openapi_diff
