#pragma once

#include "corvane/telemetry/span.h"

namespace corvane::telemetry {

// The thread's active span context, set by span scopes; invalid when no scope is open.
SpanContext activeContext();
void setActiveContext(SpanContext context);

}  // namespace corvane::telemetry
