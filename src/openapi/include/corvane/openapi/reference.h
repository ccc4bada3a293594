#pragma once

// The node that stands where a document wrote "$ref". It points at its target without owning it,
// is registered in the target's reference set, and is nulled when the target is destroyed.

#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Reference : public Node {
 public:
  // Only Node::addReference creates References; `target` is never null.
  Reference(Node* parent, Node* target);
  ~Reference() override;

  // A Reference to this one's target: references never chain. Throws std::runtime_error
  // "Reference has no target" when the target is gone.
  std::unique_ptr<Reference> addReference(Node* parent) override;
  Node const* resolveNode() const override { return target_; }
  Node* resolveNode() override { return target_; }

  Node const* node() const { return target_; }
  Node* node() { return target_; }
  // Moves this Reference from its current target's set to `node`'s (not null).
  void setNode(Node* node);
  // Called by the target's destructor.
  void removeNode(Node const* node);

  std::optional<std::string> const& summary() const { return summary_; }
  std::optional<std::string> const& description() const { return description_; }
  void setSummary(std::string const& summary) { summary_ = summary; }
  void setDescription(std::string const& description) { description_ = description; }

  // The "$ref" text of a reference to a place that is not a component itself (a property of a
  // component schema, a header of some response): written back as read, since no component name
  // can rebuild it. Absent for references to components, which are named afresh on writing.
  std::optional<std::string> const& pointerText() const { return pointerText_; }
  void setPointerText(std::string const& text) { pointerText_ = text; }

 private:
  Node* target_;
  std::optional<std::string> summary_;
  std::optional<std::string> description_;
  std::optional<std::string> pointerText_;
};

}  // namespace corvane::openapi
