#pragma once

// The schemas a schema holds, references followed to the schemas they point to.

#include <functional>
#include <memory>
#include <vector>

namespace corvane::openapi {
class Node;
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

// The schemas of a list of places ("allOf" and the like), in order; a reference that leads to no
// schema is left out.
std::vector<openapi::Schema const*> resolvedSchemas(
    std::vector<std::unique_ptr<openapi::Node>> const& places);

// Calls `handle` for `root` and for every schema below it, each once, parents before children and
// children in the order of the model's node visitor ("items" before "properties" before "allOf"
// and so on, "$defs" last). A loop with its own stack instead of the visitor's recursion, so a
// chain of any length costs no stack. What `handle` throws ends the walk.
void walkSchemas(openapi::Schema const* root,
                 std::function<void(openapi::Schema const*)> const& handle);

}  // namespace corvane::jv_generator
