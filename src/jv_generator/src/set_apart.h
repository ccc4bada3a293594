#pragma once

// Telling a value of one "oneOf" branch apart from the other branches that take it too: objects
// whose branches declare no required names (two error objects of optional properties, a schema and
// another that extends it) match every branch that allows the properties they hold.

#include <vector>

#include "context.h"
#include "schema_facts.h"

namespace corvane::jv_generator {

// For each other branch that `out`, an object of `chosen`, matches: the first property that branch
// declares (its "allOf" entries included) and `chosen` does not, added with the first of a few
// values (42, a text, null, true, an empty object or array) that one of the branch's definitions
// of it refuses and `chosen` still takes. A property both branches declare is never given such a
// value: it would break both. Where no property sets `out` apart, it is left as it is, for the
// check of the choice to draw it again (another draw of the branch may leave out what the other
// requires, another branch may be set apart) or to refuse it.
void setApart(Context& context, SchemaFacts& facts, openapi::Schema const* chosen,
              std::vector<openapi::Schema const*> const& branches, jv::JV* out);

}  // namespace corvane::jv_generator
