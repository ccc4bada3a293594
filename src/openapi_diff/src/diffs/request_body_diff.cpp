/*
 * Compares two request bodies inside compareOnce. It covers the description, then the content map,
 * with media types matched by key and each handed to a MediaTypeDiff child, then the required
 * flag, and finally the inherited NodeDiff pass.
 */
#include "diffs/request_body_diff.h"

#include "corvane/openapi/media_type.h"
#include "corvane/openapi/request_body.h"
#include "diffs/compare.h"
#include "diffs/media_type_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::MediaType;
using openapi::RequestBody;

RequestBodyDiff::~RequestBodyDiff() = default;

void RequestBodyDiff::process(RequestBody const* source, RequestBody const* dest,
                              Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::requestBody_description, source, dest,
                           [](RequestBody const& body) { return body.description(); });
    // Media types are compared as a keyed child map under requestBody.content. The entries come
    // from ownedEntries over mediaTypes(), and each pair is handled by a MediaTypeDiff whose
    // parent is this comparer.
    diffs::compareChildMapProperty<MediaType, MediaTypeDiff>(
        context, this, ConfigKey::requestBody_content, source, dest,
        [](RequestBody const& body) { return diffs::ownedEntries<MediaType>(body.mediaTypes()); });
    // The required flag comes after content, so a content change is reported before a required
    // change.
    diffs::compareFlag(context, ConfigKey::requestBody_required, source, dest,
                       [](RequestBody const& body) { return body.required(); });
    // The inherited pass runs after all properties and children.
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
