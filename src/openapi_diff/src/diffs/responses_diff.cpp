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
  diffs::compareChildMap<Response, ResponseDiff>(
      context, this, ConfigKey::responses, source, dest, [](Responses const& responses) {
        return diffs::resolvedEntries<Response>(responses.responses());
      });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
