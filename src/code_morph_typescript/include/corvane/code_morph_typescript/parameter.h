#pragma once

// One parameter of a function. It writes nothing itself: the function writes its name, the "?" of
// an optional parameter and its type (the text when set, else the type node, else none).

#include <string>

#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::typescript {

class Type;

class Parameter : public base::Node {
 public:
  explicit Parameter(base::Node* parent);
  ~Parameter() override;

  std::string name;
  bool optional = false;
  std::string typeText;
  // Borrowed; used only when typeText is empty.
  Type const* type = nullptr;
};

}  // namespace corvane::code_morph::typescript
