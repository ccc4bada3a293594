#pragma once

// A schema's lists of places as the schemas they hold, references followed, and the schema its
// items past "prefixItems" take.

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

// The schema of an array's items past "prefixItems": "items", else, past a non-empty prefix,
// "additionalItems", as the older drafts that have it read it; null for any value.
openapi::Schema const* itemsPastPrefix(openapi::Schema const* schema);

}  // namespace corvane::jv_generator
