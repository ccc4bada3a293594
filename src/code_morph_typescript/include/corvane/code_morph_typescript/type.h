#pragma once

// A type expression that functions and parameters can refer to without owning it. Generators in
// this code base give their types as text; a kind of type node only has to append a TypeScript
// type expression in emit.

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::typescript {

class Type : public base::Node {
 public:
  explicit Type(base::Node* parent);
  ~Type() override;
};

}  // namespace corvane::code_morph::typescript
