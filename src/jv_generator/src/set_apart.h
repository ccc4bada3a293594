#pragma once

// Telling a value of one "oneOf" branch apart from the other branches that take it too: objects
// whose branches declare no required names (two error objects of optional properties) match
// every branch that allows the properties they hold.

#include <vector>

#include "context.h"

namespace corvane::jv_generator {

// For each other branch that `out`, a value of `chosen`, matches: the first property that branch
// declares and `chosen` does not, added with the first of a few values (42, a text, null, true, an
// empty object or array) that the branch's declaration refuses and `chosen` still takes, so that
// the value matches `chosen` alone. Leaves `out` as it is where no such property is found.
void setApart(Context& context, openapi::Schema const* chosen,
              std::vector<openapi::Schema const*> const& branches, jv::JV* out);

}  // namespace corvane::jv_generator
