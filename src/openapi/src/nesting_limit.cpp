#include "corvane/openapi/nesting_limit.h"

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {

NodeError nestingTooDeepError(Schema const* schema, std::string const& pointer) {
  return NodeError(fmt::format("Schema {} is nested more than {} levels deep, references counted",
                               escapeControlCharacters(pointer), kMaxSchemaNesting),
                   schema);
}

}  // namespace corvane::openapi
