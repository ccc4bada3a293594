/*
 * Checks each top-level server URL for an accepted prefix and for being all lower case, and
 * reports on the server itself. Only the document root's disable state is consulted; individual
 * servers are not.
 */
#include "rules/server_urls.h"

#include <string>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// Plain prefixes, case-sensitive: an upper-case scheme fails, and so does a relative URL.
bool isAcceptedUrl(std::string const& url) {
  if (!startsWith(url, "https://") && !startsWith(url, "http://localhost")) return false;
  // Comparing with the lowered copy detects any upper-case ASCII letter: a URL holding "Api"
  // differs from its lowered copy and fails.
  return url == asciiToLower(url);
}

}  // namespace

void ServerURLs::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  for (auto const& server : document->servers()) {
    if (!isAcceptedUrl(server->url())) {
      addIssue(context, "Server URL is not lower case or uses http protocol", server.get());
    }
  }
}

}  // namespace corvane::openapi_lint
