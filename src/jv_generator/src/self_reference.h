#pragma once

// Whether a schema reaches itself through the schemas below it, references followed: what tells a
// schema that nests itself without end from one that is only deep.

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

// Walks every schema below once, without a call nested per schema.
bool reachesItself(openapi::Schema const* schema);

}  // namespace corvane::jv_generator
