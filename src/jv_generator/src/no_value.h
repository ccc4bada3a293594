#pragma once

// NoValueError -- a schema that has no sample value where it is asked for one: a minimum count
// above its cap, an enum without a value of its type, a false schema where a value is drawn, a
// pattern without a sample string, a value whose check could not be completed. Located at the
// schema (the generator locates one thrown without a node). An optional place (a property, an
// array item beyond the minimum) that holds such a schema is left out of its value; required
// content refuses the sample.

#include <string>

#include "corvane/openapi/node.h"

namespace corvane::jv_generator {

class NoValueError : public openapi::NodeError {
 public:
  using openapi::NodeError::NodeError;
};

// A check of a value that would go deeper than the matcher goes: the value's place is too deep for
// it, whatever the schema there allows.
class TooDeepError : public NoValueError {
 public:
  using NoValueError::NoValueError;
};

}  // namespace corvane::jv_generator
