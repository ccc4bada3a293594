#include "context.h"

#include "parts/depth_limit.h"

namespace corvane::jv_generator {

// Out of line, so that the vtables are emitted here once.
Context::~Context() = default;
GenBase::~GenBase() = default;

LevelScope::LevelScope(Context& context) : context_(context) {
  if (context.depth() >= kHardDepth) throwTooDeep();
  context_.enterLevel();
}

}  // namespace corvane::jv_generator
