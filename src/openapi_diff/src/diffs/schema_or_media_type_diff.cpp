/*
 * Compares the schema-or-content holders of two owners, where each holder carries either a schema
 * or a single named media-type entry, depending on its mode. A schema on either side goes to
 * SchemaDiff under the schema key. Content entries go to MediaTypeDiff under named scopes of the
 * content key. Entries with the same name on both sides are compared as one pair; otherwise the
 * new entry is recorded as added before the old one is recorded as removed. A holder that switches
 * from schema to content shows up as a schema with null on the switched side.
 */
#include "diffs/schema_or_media_type_diff.h"

#include <optional>
#include <string>

#include "context.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "diffs/media_type_diff.h"
#include "diffs/schema_diff.h"

namespace corvane::openapi_diff {

using openapi::MediaType;
using openapi::Schema;
using openapi::SchemaOrMediaType;
using Mode = SchemaOrMediaType::SchemaMode;

namespace {

// A null holder is in no mode, so callers can pass an absent side without a separate check.
bool inMode(SchemaOrMediaType const* holder, Mode mode) {
  return holder != nullptr && holder->schemaMode() == mode;
}

// The content entry's name and media type, when the holder is in the content form.
std::optional<std::pair<std::string, MediaType const*>> contentOf(SchemaOrMediaType const* holder) {
  // The mode is checked before mediaType() is read, so a schema-mode or null holder yields no
  // content.
  if (!inMode(holder, Mode::mediaType)) return std::nullopt;
  return holder->mediaType();
}

}  // namespace

SchemaOrMediaTypeDiff::~SchemaOrMediaTypeDiff() = default;

void SchemaOrMediaTypeDiff::process(openapi::Node const* sourceOwner,
                                    SchemaOrMediaType const* source, openapi::Node const* destOwner,
                                    SchemaOrMediaType const* dest, Context& context) {
  // A holder in content mode contributes a null schema here, so the schema comparison sees one
  // side only.
  Schema const* oldSchema = inMode(source, Mode::schema) ? source->schema() : nullptr;
  Schema const* newSchema = inMode(dest, Mode::schema) ? dest->schema() : nullptr;
  if (oldSchema != nullptr || newSchema != nullptr) {
    auto const guard = context.enterScope(sourceOwner, destOwner, schemaKey_);
    SchemaDiff(this).process(oldSchema, newSchema, context);
  }
  auto const oldContent = contentOf(source);
  auto const newContent = contentOf(dest);
  // Example: old "application/json" and new "application/xml" give sameName false, so the xml
  // entry is compared as added and then the json entry as removed, each in its own named scope.
  bool const sameName = oldContent && newContent && oldContent->first == newContent->first;
  if (newContent && !sameName) {
    auto const guard = context.enterScope(sourceOwner, destOwner, contentKey_, newContent->first);
    MediaTypeDiff(this).process(nullptr, newContent->second, context);
  }
  if (oldContent && !sameName) {
    auto const guard = context.enterScope(sourceOwner, destOwner, contentKey_, oldContent->first);
    MediaTypeDiff(this).process(oldContent->second, nullptr, context);
  }
  // When both names match, one paired comparison runs in the scope of the shared name.
  if (sameName) {
    auto const guard = context.enterScope(sourceOwner, destOwner, contentKey_, newContent->first);
    MediaTypeDiff(this).process(oldContent->second, newContent->second, context);
  }
}

}  // namespace corvane::openapi_diff
