/*
 * Gives a type node its parent; kinds of type append their expression in emit.
 */
#include "corvane/code_morph_typescript/type.h"

namespace corvane::code_morph::typescript {

Type::Type(base::Node* parent) : base::Node(parent) {}

Type::~Type() = default;

}  // namespace corvane::code_morph::typescript
