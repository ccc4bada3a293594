#pragma once

// A count of the changes made to the schemas and references of every model in the process. What
// the model works out from them and keeps (Schema::isTruthy and isFalsy, collectConstraints) holds
// while the count stays as it was then: every operation that changes a schema or where a reference
// leads notes a change, which drops all kept answers at once.

#include <cstdint>

namespace corvane::openapi {

namespace model_changes_detail {
inline std::uint64_t count = 0;
}  // namespace model_changes_detail

inline void noteModelChange() { ++model_changes_detail::count; }
inline std::uint64_t modelChangeCount() { return model_changes_detail::count; }

}  // namespace corvane::openapi
