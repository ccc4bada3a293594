/*
 * Reports the document root once when its top-level server list is empty; a disabled root skips
 * the check.
 */
#include "rules/servers_defined.h"

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

void ServersDefined::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  if (document->servers().empty()) addIssue(context, "No servers defined", document);
}

}  // namespace corvane::openapi_lint
