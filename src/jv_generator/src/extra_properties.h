#pragma once

// The properties an object needs beyond those it declares when "minProperties" asks for more.

#include <cstddef>

#include "parts/object.h"
#include "schema_facts.h"

namespace corvane::jv_generator {

// `count` undeclared properties for an object schema. Where "additionalProperties" allows them:
// "property1", "property2" and so on, without the declared names, each drawn from
// "additionalProperties" (42 without it). Where it does not: names that a "patternProperties"
// pattern finds (its sample strings, then those followed by a number), each drawn from that
// pattern's schema. Fewer than `count` where no more names are found (the part then refuses the
// count it cannot reach). Throws CountCapError (without a node) for a count above the cap.
ExtraProperties extraProperties(openapi::Schema const* schema, PropertyDefinitions const& declared,
                                std::size_t count);

}  // namespace corvane::jv_generator
