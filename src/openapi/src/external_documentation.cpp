/*
 * Creates an external-documentation node under the given parent and moves the URL into it.
 */
#include "corvane/openapi/external_documentation.h"

#include <utility>

namespace corvane::openapi {

ExternalDocumentation::ExternalDocumentation(Node* parent, std::string url)
    : Node(parent, NodeType::ExternalDocumentation), url_(std::move(url)) {}

ExternalDocumentation::~ExternalDocumentation() = default;

}  // namespace corvane::openapi
