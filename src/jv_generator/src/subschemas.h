#pragma once

// A schema's lists of places as the schemas they hold, references followed.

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

}  // namespace corvane::jv_generator
