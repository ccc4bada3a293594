#pragma once

// How deep a walk over schemas follows them, references included: as deep as the reader nests
// values, so a chain of components that each point to the next is held to the same limit as a
// document written out in full.

#include <cstddef>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Schema;

inline constexpr std::size_t kMaxSchemaNesting = 1000;

// The error of a walk that stops at `schema`, found at `pointer`, one level past the limit.
NodeError nestingTooDeepError(Schema const* schema, std::string const& pointer);

}  // namespace corvane::openapi
