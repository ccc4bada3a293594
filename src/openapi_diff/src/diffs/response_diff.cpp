/*
 * Compares two responses inside compareOnce. It covers the description, then three keyed child
 * maps, each with its own comparer (headers, content by media type, and links), then the inherited
 * NodeDiff pass. Headers and links build their entries with resolvedEntries, while content uses
 * ownedEntries.
 */
#include "diffs/response_diff.h"

#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/response.h"
#include "diffs/compare.h"
#include "diffs/header_diff.h"
#include "diffs/link_diff.h"
#include "diffs/media_type_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Header;
using openapi::Link;
using openapi::MediaType;
using openapi::Response;

ResponseDiff::~ResponseDiff() = default;

void ResponseDiff::process(Response const* source, Response const* dest, Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::response_description, source, dest,
                           [](Response const& response) { return response.description(); });
    // Headers are matched by name under response.headers, and each pair goes to a HeaderDiff
    // child.
    diffs::compareChildMapProperty<Header, HeaderDiff>(
        context, this, ConfigKey::response_headers, source, dest, [](Response const& response) {
          return diffs::resolvedEntries<Header>(response.headers());
        });
    // Content is matched by media type key under response.content, using MediaTypeDiff.
    diffs::compareChildMapProperty<MediaType, MediaTypeDiff>(
        context, this, ConfigKey::response_content, source, dest, [](Response const& response) {
          return diffs::ownedEntries<MediaType>(response.mediaTypes());
        });
    // Links are matched by name under response.links, using LinkDiff.
    diffs::compareChildMapProperty<Link, LinkDiff>(
        context, this, ConfigKey::response_links, source, dest,
        [](Response const& response) { return diffs::resolvedEntries<Link>(response.links()); });
    // The inherited pass runs last, after the three maps.
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
