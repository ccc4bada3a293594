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
    SchemaDiff(this).process(source != nullptr ? source->schema() : nullptr,
                             dest != nullptr ? dest->schema() : nullptr, context);
  }
  ExamplesDiff(this, ConfigKey::mediaType_example, ConfigKey::mediaType_examples)
      .process(source, source != nullptr ? &source->examples() : nullptr, dest,
               dest != nullptr ? &dest->examples() : nullptr, context);
  {
    constexpr ConfigKey key = ConfigKey::mediaType_encoding;
    auto const guard = context.enterScope(source, dest, key);
    diffs::Entries<Encoding> const none;
    diffs::compareEntries<Encoding>(
        context, source, dest, key,
        source != nullptr ? diffs::ownedEntries<Encoding>(source->encoding()) : none,
        dest != nullptr ? diffs::ownedEntries<Encoding>(dest->encoding()) : none,
        [&](Encoding const* old, Encoding const* current) {
          EncodingDiff(this).process(old, current, context);
        });
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
