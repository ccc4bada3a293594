#pragma once

// Slots that hold either an object or a Reference to a shared one: the kind of the stored node
// decides which is written.

#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/reference.h"
#include "writer/writer.h"

namespace corvane::openapi {

inline bool isReference(Node const* node) { return node->nodeType() == NodeType::Reference; }

template <typename T>
void Writer::writeSlot(Node const* node, jv::JV* object, std::string const& key,
                       void (Writer::*write)(T const*, jv::JV*)) {
  if (isReference(node)) {
    writeReference(static_cast<Reference const*>(node), object, key);
    return;
  }
  (this->*write)(static_cast<T const*>(node), object->setObjectProperty(key));
}

}  // namespace corvane::openapi
