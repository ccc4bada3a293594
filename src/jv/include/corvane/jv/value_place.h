#pragma once

// Where a value of a configuration file stands, and the words every command gives a value it
// refuses there, whichever reader refused it: "Error reading configuration file config.yaml
// (line 4) at /openapi/custom_formats/0/type: Invalid schema type: gateway".

#include <string>

#include "corvane/jv/pos.h"

namespace corvane::jv {

class JV;
class JVDoc;

struct ValuePlace {
  Pos pos;              // unset when unknown
  std::string pointer;  // empty when unknown
};

// The pointer of `value` and its line, or the line of the nearest collection holding it (YAML
// gives scalars none). A value that is not a node of `doc` (a built-in default, say) has no place
// there: nothing is known.
ValuePlace placeIn(JVDoc const* doc, JV const* value);

// "Error reading configuration file PATH (line N) at POINTER: MESSAGE", leaving out the path when
// empty (a stream) and what the place does not know.
std::string configurationErrorText(std::string const& path, ValuePlace const& place,
                                   std::string const& message);

}  // namespace corvane::jv
