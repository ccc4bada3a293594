#pragma once

// How deep a walk over schemas (or over other components that hold each other) follows them,
// references included: as deep as the reader nests values, so a chain of components that each
// point to the next is held to the same limit as a document written out in full.

#include <cstddef>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

inline constexpr std::size_t kMaxSchemaNesting = 1000;

// The error of a walk that stops at `node` (a schema, or another component), found at `pointer`,
// one level past the limit: "Schema /components/schemas/S1001 is nested more than 1000 levels
// deep, references counted".
NodeError nestingTooDeepError(Node const* node, std::string const& pointer);
// The same where the walk knows the node but not its pointer: "Schema is nested more than 1000
// levels deep, references counted", located by the node alone.
NodeError nestingTooDeepError(Node const* node);

}  // namespace corvane::openapi
