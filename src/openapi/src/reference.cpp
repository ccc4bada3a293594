#include "corvane/openapi/reference.h"

#include "corvane/openapi/model_changes.h"

namespace corvane::openapi {

Reference::Reference(Node* parent, Node* target)
    : Node(parent, NodeType::Reference), target_(target) {
  target_->addReferrer(this);
}

Reference::~Reference() {
  if (target_ != nullptr) target_->removeReferrer(this);
}

std::unique_ptr<Reference> Reference::addReference(Node* parent) {
  // A dangling Reference has nothing to point a new one at; failing here beats a null target.
  if (target_ == nullptr) throw std::runtime_error("Reference has no target");
  return target_->addReference(parent);
}

void Reference::setNode(Node* node) {
  if (node == target_) return;
  noteModelChange();
  if (target_ != nullptr) target_->removeReferrer(this);
  target_ = node;
  target_->addReferrer(this);
}

void Reference::removeNode(Node const* /*node*/) {
  noteModelChange();
  target_ = nullptr;
}

}  // namespace corvane::openapi
