/*
 * Builds the NodeError reported when a node is nested more than kMaxSchemaNesting levels deep,
 * with references counted as levels. One overload names the node by its type and a control-escaped
 * pointer. The other names it by its type alone. Both share one message format and attach the node
 * to the error.
 */
#include "corvane/openapi/nesting_limit.h"

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi {

namespace {

// `named`: the node's type, and its pointer where known.
NodeError nestedTooDeep(Node const* node, std::string const& named) {
  return NodeError(fmt::format("{} is nested more than {} levels deep, references counted", named,
                               kMaxSchemaNesting),
                   node);
}

}  // namespace

NodeError nestingTooDeepError(Node const* node, std::string const& pointer) {
  return nestedTooDeep(node, fmt::format("{} {}", nodeTypeToString(node->nodeType()),
                                         escapeControlCharacters(pointer)));
}

NodeError nestingTooDeepError(Node const* node) {
  return nestedTooDeep(node, nodeTypeToString(node->nodeType()));
}

}  // namespace corvane::openapi
