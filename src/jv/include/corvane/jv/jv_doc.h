#pragma once

// A whole JSON or YAML document: the owned root value, the recorded order of every object's keys,
// and lookup of nodes by JSON Pointer. Key orders are kept with the objects they describe, so they
// live and die with them (and a later object at a reused address never inherits one). An object
// read from text records its own members' order; only an order set or changed here is kept as a
// list of keys.

#include <memory>
#include <string>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/key_order.h"

namespace corvane::jv {

class JVPointer;

class JVDoc {
 public:
  JVDoc() = default;
  JVDoc(JVDoc&& other) noexcept;
  JVDoc& operator=(JVDoc&& other) noexcept;
  JVDoc(JVDoc const&) = delete;
  JVDoc& operator=(JVDoc const&) = delete;
  ~JVDoc();

  JV* root() { return root_; }
  JV const* root() const { return root_; }

  // Sets the node's position unless it already has one.
  static void addPos(JV* node, int line, int column) {
    if (!node->pos_.isSet()) node->pos_ = Pos{line, column};
  }

  // The keys of `node` in the order they were recorded; empty when none were. The view stays valid
  // until the node or its key order changes.
  KeyOrder propOrder(JV const* node) const;
  void addProp(JV const* node, std::string const& key);
  void addProps(JV const* node, KeyOrder keys);
  void clearPropOrder(JV const* node);
  void clearPropOrder();
  // Readers hand over an object's whole key list at once; a list that is the object's own source
  // order is recorded as that and not kept.
  void setPropOrder(JV const* node, std::vector<std::string>&& keys);

  // By pointer text, as the last rebuild indexed the tree (escaped form only); never throws.
  JV* findNode(std::string const& pointerText) const;
  // By walking the current tree; throws as JV::find does.
  JV* findNode(JVPointer const& pointer) const;

  void buildPointers(JV* node);
  void rebuildPointers();

  void setRoot(JV* node, bool rebuild);
  void setRoot(JV::Type type);
  void setRoot(std::unique_ptr<JV>&& node);

 private:
  friend struct JVAccess;

  JV* root_ = nullptr;
  // True once a rebuild indexed the current root; node lookups by text walk the parent links it
  // set.
  bool indexed_ = false;
  // Bytes of the text the document was read from (0 when built in memory); writers size their
  // output by it.
  std::size_t sourceSize_ = 0;
};

}  // namespace corvane::jv
