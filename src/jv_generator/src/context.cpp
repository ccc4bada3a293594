#include "context.h"

namespace corvane::jv_generator {

// Out of line, so that the vtables are emitted here once.
Context::~Context() = default;
GenBase::~GenBase() = default;

}  // namespace corvane::jv_generator
