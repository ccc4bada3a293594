#include "keep_until_exit.h"

namespace corvane::cli::detail {

std::vector<std::shared_ptr<void>>& keptObjects() {
  // Allocated and never deleted, so no destructor runs at exit; still reachable, so not a leak.
  static auto* const objects = new std::vector<std::shared_ptr<void>>();
  return *objects;
}

}  // namespace corvane::cli::detail
