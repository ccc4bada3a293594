#include "diffs/response_diff.h"

#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/response.h"
#include "diffs/compare.h"
#include "diffs/header_diff.h"
#include "diffs/link_diff.h"
#include "diffs/media_type_diff.h"

namespace corvane::openapi_diff {

using openapi::Header;
using openapi::Link;
using openapi::MediaType;
using openapi::Response;

ResponseDiff::~ResponseDiff() = default;

void ResponseDiff::process(Response const* source, Response const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::response_description, source, dest,
                         [](Response const& response) { return response.description(); });
  {
    constexpr ConfigKey key = ConfigKey::response_headers;
    auto const guard = context.enterScope(source, dest, key);
    diffs::Entries<Header> const none;
    diffs::compareEntries<Header>(
        context, source, dest, key,
        source != nullptr ? diffs::resolvedEntries<Header>(source->headers()) : none,
        dest != nullptr ? diffs::resolvedEntries<Header>(dest->headers()) : none,
        [&](Header const* old, Header const* current) {
          HeaderDiff(this).process(old, current, context);
        });
  }
  {
    constexpr ConfigKey key = ConfigKey::response_content;
    auto const guard = context.enterScope(source, dest, key);
    diffs::Entries<MediaType> const none;
    diffs::compareEntries<MediaType>(
        context, source, dest, key,
        source != nullptr ? diffs::ownedEntries<MediaType>(source->mediaTypes()) : none,
        dest != nullptr ? diffs::ownedEntries<MediaType>(dest->mediaTypes()) : none,
        [&](MediaType const* old, MediaType const* current) {
          MediaTypeDiff(this).process(old, current, context);
        });
  }
  {
    constexpr ConfigKey key = ConfigKey::response_links;
    auto const guard = context.enterScope(source, dest, key);
    diffs::Entries<Link> const none;
    diffs::compareEntries<Link>(
        context, source, dest, key,
        source != nullptr ? diffs::resolvedEntries<Link>(source->links()) : none,
        dest != nullptr ? diffs::resolvedEntries<Link>(dest->links()) : none,
        [&](Link const* old, Link const* current) {
          LinkDiff(this).process(old, current, context);
        });
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
