#pragma once

// The base of every comparer. A comparer is built on its caller's stack right before use, with
// the caller as parent, compares one pair of objects through the context and is dropped. Each
// comparer's `process` records its self change, its properties, its children (each in a scope
// it opens with its own two objects and the child's key) and ends with NodeDiff::process, which
// compares the vendor extensions.

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class Context;

class NodeDiff {
 public:
  explicit NodeDiff(NodeDiff* parent) : parent_(parent) {}
  virtual ~NodeDiff();
  NodeDiff(NodeDiff const&) = delete;
  NodeDiff& operator=(NodeDiff const&) = delete;

  // Does nothing; kept as the one hook a comparer could override.
  virtual void collect(Context& context) const;

  // The extensions of the two objects (either may be null).
  void process(openapi::Node const* source, openapi::Node const* dest, Context& context);

  NodeDiff* parent() const { return parent_; }

 private:
  NodeDiff* parent_;
};

}  // namespace corvane::openapi_diff
