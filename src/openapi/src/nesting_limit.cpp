#include "corvane/openapi/nesting_limit.h"

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi {

NodeError nestingTooDeepError(Node const* node, std::string const& pointer) {
  return NodeError(fmt::format("{} {} is nested more than {} levels deep, references counted",
                               nodeTypeToString(node->nodeType()), escapeControlCharacters(pointer),
                               kMaxSchemaNesting),
                   node);
}

}  // namespace corvane::openapi
