#pragma once

// The root of the source-file model: every project, file and code node knows the node that owns
// it and can write its text.

#include <string>

namespace corvane::code_morph::base {

class Node {
 public:
  // `parent` owns this node; null for a project.
  explicit Node(Node* parent);
  virtual ~Node();
  Node(Node const&) = delete;
  Node& operator=(Node const&) = delete;

  Node* parent() const { return parent_; }

  // Writes the node's text into `out`; nothing in the base.
  virtual void emit(std::string& out) const;

 private:
  Node* parent_;
};

}  // namespace corvane::code_morph::base
