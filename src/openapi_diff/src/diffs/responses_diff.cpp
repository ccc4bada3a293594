#include "diffs/responses_diff.h"

#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "diffs/compare.h"
#include "diffs/response_diff.h"

namespace corvane::openapi_diff {

using openapi::Response;
using openapi::Responses;

ResponsesDiff::~ResponsesDiff() = default;

// Codes are plain keys in byte order: 200, 2XX, 404 and default are unrelated entries.
void ResponsesDiff::process(Responses const* source, Responses const* dest, Context& context) {
  diffs::Entries<Response> const none;
  diffs::compareEntries<Response>(
      context, source, dest, ConfigKey::responses,
      source != nullptr ? diffs::resolvedEntries<Response>(source->responses()) : none,
      dest != nullptr ? diffs::resolvedEntries<Response>(dest->responses()) : none,
      [&](Response const* old, Response const* current) {
        ResponseDiff(this).process(old, current, context);
      });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
