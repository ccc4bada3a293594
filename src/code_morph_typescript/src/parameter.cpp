/*
 * Gives a parameter node its parent; Function fills and writes its public fields.
 */
#include "corvane/code_morph_typescript/parameter.h"

namespace corvane::code_morph::typescript {

Parameter::Parameter(base::Node* parent) : base::Node(parent) {}

Parameter::~Parameter() = default;

}  // namespace corvane::code_morph::typescript
