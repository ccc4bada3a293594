/*
 * Root comparison of two whole documents: the version string, info, jsonSchemaDialect, servers,
 * paths, webhooks, components, security requirements, tags and external docs, then the document's
 * extensions. Both documents are dereferenced without null checks. Each child runs in a scope
 * opened with the two documents and its openapi key, and its guard closes that scope at the end of
 * the block.
 */
#include "diffs/openapi_diff.h"

#include "corvane/openapi/components.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "diffs/compare.h"
#include "diffs/components_diff.h"
#include "diffs/external_documentation_diff.h"
#include "diffs/info_diff.h"
#include "diffs/path_item_diff.h"
#include "diffs/paths_diff.h"
#include "diffs/security_requirement_list_diff.h"
#include "diffs/server_list_diff.h"
#include "diffs/tag_list_diff.h"

namespace corvane::openapi_diff {

using openapi::OpenAPI;
using openapi::PathItem;

OpenAPIDiff::~OpenAPIDiff() = default;

// The documents record no change of their own; with no scope open, what their direct properties
// record goes to the report at once.
void OpenAPIDiff::process(OpenAPI const* source, OpenAPI const* dest, Context& context) {
  // The version string, like jsonSchemaDialect below, goes straight to maybeEmitPropertyModify
  // with dest as the node.
  context.maybeEmitPropertyModify(ConfigKey::openapi_openapi, dest, source->specVersion(),
                                  dest->specVersion());
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_info);
    InfoDiff(this).process(source->info(), dest->info(), context);
  }
  context.maybeEmitPropertyModify(ConfigKey::openapi_jsonSchemaDialect, dest,
                                  source->jsonSchemaDialect(), dest->jsonSchemaDialect());
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_servers);
    // The list comparers for servers, security and tags take the whole documents and read their
    // lists from them.
    ServerListDiff(this).process(source, dest, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_paths);
    PathsDiff(this).process(source->paths(), dest->paths(), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_webhooks);
    // Each side's webhooks map is turned into resolved entries, and the callback takes one old and
    // one current path item and compares them with a fresh PathItemDiff.
    diffs::compareEntries<PathItem>(context, source, dest, ConfigKey::openapi_webhooks,
                                    diffs::resolvedEntries<PathItem>(source->webhooks()),
                                    diffs::resolvedEntries<PathItem>(dest->webhooks()),
                                    [&](PathItem const* old, PathItem const* current) {
                                      PathItemDiff(this).process(old, current, context);
                                    });
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_components);
    ComponentsDiff(this).process(source->components(), dest->components(), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_security);
    SecurityRequirementListDiff(this).process(source, dest, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_tags);
    TagListDiff(this).process(source, dest, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::openapi_externalDocs);
    ExternalDocumentationDiff(this).process(source->externalDocs(), dest->externalDocs(), context);
  }
  // Extensions are compared last, after every child scope has closed.
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
