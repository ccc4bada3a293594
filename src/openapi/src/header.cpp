/*
 * Creates a Header node whose examples and schema holders take the header as their owner.
 */
#include "corvane/openapi/header.h"

namespace corvane::openapi {

Header::Header(Node* parent)
    : Node(parent, NodeType::Header), examples_(this), schemaOrMediaType_(this) {}

Header::~Header() = default;

}  // namespace corvane::openapi
