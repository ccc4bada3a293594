/*
 * Keeps each node's owner and supplies an emit that writes nothing.
 */
#include "corvane/code_morph_base/node.h"

namespace corvane::code_morph::base {

Node::Node(Node* parent) : parent_(parent) {}

Node::~Node() = default;

void Node::emit(std::string& /*out*/) const {}

}  // namespace corvane::code_morph::base
