/*
 * Compares two tags: the self change, then name and description, then externalDocs through
 * ExternalDocumentationDiff in the tag.externalDocs scope, then the base node comparison.
 */
#include "diffs/tag_diff.h"

#include "corvane/openapi/tag.h"
#include "diffs/compare.h"
#include "diffs/external_documentation_diff.h"

namespace corvane::openapi_diff {

using openapi::Tag;

TagDiff::~TagDiff() = default;

void TagDiff::process(Tag const* source, Tag const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::tag_name, source, dest,
                         [](Tag const& tag) { return tag.name(); });
  diffs::compareProperty(context, ConfigKey::tag_description, source, dest,
                         [](Tag const& tag) { return tag.description(); });
  {
    // The scope is entered even when neither side has externalDocs. A missing side reaches
    // ExternalDocumentationDiff as null. The braces close the scope before NodeDiff::process.
    auto const guard = context.enterScope(source, dest, ConfigKey::tag_externalDocs);
    ExternalDocumentationDiff(this).process(source != nullptr ? source->externalDocs() : nullptr,
                                            dest != nullptr ? dest->externalDocs() : nullptr,
                                            context);
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
