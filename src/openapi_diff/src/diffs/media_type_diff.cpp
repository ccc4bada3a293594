/*
 * Compares two media types: records the self change, compares the schema in its own scope, then
 * the examples, then the encoding map, then the extensions.
 */
#include "diffs/media_type_diff.h"

#include "corvane/openapi/encoding.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/schema.h"
#include "diffs/compare.h"
#include "diffs/encoding_diff.h"
#include "diffs/examples_diff.h"
#include "diffs/schema_diff.h"

namespace corvane::openapi_diff {

using openapi::Encoding;
using openapi::MediaType;

MediaTypeDiff::~MediaTypeDiff() = default;

void MediaTypeDiff::process(MediaType const* source, MediaType const* dest, Context& context) {
  context.emitSelf(source, dest);
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::mediaType_schema);
    // Null-guarded because either media type may be absent, and SchemaDiff then receives null for
    // that side.
    SchemaDiff(this).process(source != nullptr ? source->schema() : nullptr,
                             dest != nullptr ? dest->schema() : nullptr, context);
  }
  ExamplesDiff(this, ConfigKey::mediaType_example, ConfigKey::mediaType_examples)
      .process(source, source != nullptr ? &source->examples() : nullptr, dest,
               dest != nullptr ? &dest->examples() : nullptr, context);
  // The template arguments name the entry type and the comparer type, and the getter turns each
  // side's encoding map into owned entries.
  diffs::compareChildMapProperty<Encoding, EncodingDiff>(
      context, this, ConfigKey::mediaType_encoding, source, dest, [](MediaType const& mediaType) {
        return diffs::ownedEntries<Encoding>(mediaType.encoding());
      });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
