/*
 * Builds an XML node under its parent with the XML node type.
 */
#include "corvane/openapi/xml.h"

namespace corvane::openapi {

XML::XML(Node* parent) : Node(parent, NodeType::XML) {}

XML::~XML() = default;

}  // namespace corvane::openapi
