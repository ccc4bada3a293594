#include "diffs/security_scheme_diff.h"

#include "corvane/openapi/security_scheme.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::SecurityScheme;

SecuritySchemeDiff::~SecuritySchemeDiff() = default;

void SecuritySchemeDiff::process(SecurityScheme const* source, SecurityScheme const* dest,
                                 Context& context) {
  // There is no emitSelf call here; the comparer of each scheme kind calls this last and records
  // the scheme's own change itself.
  diffs::compareProperty(context, ConfigKey::securityScheme_description, source, dest,
                         [](SecurityScheme const& scheme) { return scheme.description(); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
