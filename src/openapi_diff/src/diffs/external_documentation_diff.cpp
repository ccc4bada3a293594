/*
 * Diffs two External Documentation objects: it records the object's own change, then description
 * and url, then the base node comparison.
 */
#include "diffs/external_documentation_diff.h"

#include "corvane/openapi/external_documentation.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::ExternalDocumentation;

ExternalDocumentationDiff::~ExternalDocumentationDiff() = default;

void ExternalDocumentationDiff::process(ExternalDocumentation const* source,
                                        ExternalDocumentation const* dest, Context& context) {
  // Goes before the property comparisons so that the object's own addition or removal is recorded
  // ahead of its fields.
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::externalDocumentation_description, source, dest,
                         [](ExternalDocumentation const& docs) { return docs.description(); });
  diffs::compareProperty(context, ConfigKey::externalDocumentation_url, source, dest,
                         [](ExternalDocumentation const& docs) { return docs.url(); });
  // Comes last, so the base node's changes follow the description and url changes.
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
