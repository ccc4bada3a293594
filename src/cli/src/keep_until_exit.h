#pragma once

// Storage for what a command read that lives until the process ends and is never destroyed.
// Freeing a large document's value tree and model node by node takes a tenth of a lint run; the
// operating system takes the memory back at once when the process ends. Nothing kept here may hold
// an open file or unwritten output: everything is flushed before the process ends (see main).

#include <memory>
#include <vector>

namespace corvane::cli {

namespace detail {
std::vector<std::shared_ptr<void>>& keptObjects();
}  // namespace detail

// Hands `object` over to that storage; a null one is ignored.
template <typename T>
void keepUntilExit(std::unique_ptr<T> object) {
  if (object != nullptr) detail::keptObjects().push_back(std::shared_ptr<T>(std::move(object)));
}

}  // namespace corvane::cli
