/*
 * Compares two headers inside a single compareOnce callback: the description, then the required,
 * deprecated and explode flags, then the examples and the schema-or-content pair through child
 * comparers, and finally the extensions.
 */
#include "diffs/header_diff.h"

#include "corvane/openapi/header.h"
#include "diffs/compare.h"
#include "diffs/examples_diff.h"
#include "diffs/schema_or_media_type_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Header;

HeaderDiff::~HeaderDiff() = default;

void HeaderDiff::process(Header const* source, Header const* dest, Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::header_description, source, dest,
                           [](Header const& header) { return header.description(); });
    diffs::compareFlag(context, ConfigKey::header_required, source, dest,
                       [](Header const& header) { return header.required(); });
    diffs::compareFlag(context, ConfigKey::header_deprecated, source, dest,
                       [](Header const& header) { return header.deprecated(); });
    diffs::compareFlag(context, ConfigKey::header_explode, source, dest,
                       [](Header const& header) { return header.explode(); });
    // Each side's examples are passed as a pointer that is null when that header is null, and
    // ExamplesDiff is given both the singular and the plural example key.
    ExamplesDiff(this, ConfigKey::header_example, ConfigKey::header_examples)
        .process(source, source != nullptr ? &source->examples() : nullptr, dest,
                 dest != nullptr ? &dest->examples() : nullptr, context);
    // This uses the same null guard, and SchemaOrMediaTypeDiff receives the headers themselves
    // along with their schemaOrMediaType parts and the schema and content keys.
    SchemaOrMediaTypeDiff(this, ConfigKey::header_schema, ConfigKey::header_content)
        .process(source, source != nullptr ? &source->schemaOrMediaType() : nullptr, dest,
                 dest != nullptr ? &dest->schemaOrMediaType() : nullptr, context);
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
