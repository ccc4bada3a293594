/*
 * Compares two mutualTLS schemes: records the self change, then defers everything to
 * SecuritySchemeDiff, since this kind adds no fields of its own.
 */
#include "diffs/mutual_tls_security_scheme_diff.h"

#include "context.h"
#include "corvane/openapi/security_scheme.h"

namespace corvane::openapi_diff {

using openapi::MutualTLSSecurityScheme;

MutualTLSSecuritySchemeDiff::~MutualTLSSecuritySchemeDiff() = default;

void MutualTLSSecuritySchemeDiff::process(MutualTLSSecurityScheme const* source,
                                          MutualTLSSecurityScheme const* dest, Context& context) {
  context.emitSelf(source, dest);
  SecuritySchemeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
