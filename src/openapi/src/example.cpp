#include "corvane/openapi/example.h"

#include "corvane/jv/jv.h"

namespace corvane::openapi {

Example::Example(Node* parent) : Node(parent, NodeType::Example) {}

Example::~Example() = default;

void Example::setValue(jv::JV const* value) {
  if (value == nullptr) {
    value_.reset();
    return;
  }
  // The copy is made before the old value goes, so a value taken from this example stays valid.
  ModelValue copy = ownedCopy(value);
  value_ = std::move(copy);
}

void Example::removeValue() { value_.reset(); }

}  // namespace corvane::openapi
