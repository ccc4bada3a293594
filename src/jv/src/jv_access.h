#pragma once

// What the readers may set directly while they build a tree: parent links as each container
// closes, so that no second pass over the finished document is needed.

#include <string>
#include <utility>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

struct JVAccess {
  static void setParent(JV* child, JV const* parent) { child->parent_ = parent; }
  static JV::Value& value(JV* node) { return node->value_; }
  static void setSourceSize(JVDoc& document, std::size_t size) { document.sourceSize_ = size; }
  static std::size_t sourceSize(JVDoc const& document) { return document.sourceSize_; }
  // The root's subtree already carries its parent links.
  static void adoptLinkedRoot(JVDoc& document, JV* root) {
    document.setRoot(root, false);
    document.indexed_ = true;
  }
};

}  // namespace corvane::jv
