/*
 * Holds what an owner node keeps in a slot that may be a schema or a media type: nothing, a single
 * Node (an inline Schema or a Reference), or a content type paired with an owned MediaType. These
 * are the alternatives of one variant, and each setter replaces the whole variant, so setting one
 * form discards the other. New Schema, MediaType and Reference nodes all take owner_ as their
 * owner. Accessors for the form not held throw std::runtime_error, except schemaMode and
 * effectiveSchema, which reaches through a media type to its schema.
 */
#include "corvane/openapi/schema_or_media_type.h"

#include <stdexcept>

#include "corvane/foundation/assert.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {
// These are the variant indices of the Node and Content alternatives. They must match the order of
// contents_'s alternatives, with index 0 as the empty state.
constexpr std::size_t kSchema = 1;
constexpr std::size_t kContent = 2;
}  // namespace

SchemaOrMediaType::SchemaOrMediaType(Node* owner) : owner_(owner) {}

SchemaOrMediaType::~SchemaOrMediaType() = default;

SchemaOrMediaType::SchemaMode SchemaOrMediaType::schemaMode() const {
  switch (contents_.index()) {
    case 0:
      return SchemaMode::none;
    case kSchema:
      return SchemaMode::schema;
    case kContent:
      return SchemaMode::mediaType;
    default:
      break;
  }
  // Reached only if the variant's index is none of the three handled, for example variant_npos
  // when it is valueless.
  corvane::unreachable("schema holder in no form", "src/openapi/src/schema_or_media_type",
                       __LINE__);
}

Node const* SchemaOrMediaType::schemaNode() const {
  // A media-type holder throws, while an empty holder answers null, so callers can tell the two
  // apart.
  if (contents_.index() == kContent) throw std::runtime_error("Schema does not exist");
  return contents_.index() == kSchema ? std::get<kSchema>(contents_).get() : nullptr;
}

Node* SchemaOrMediaType::schemaNode() {
  if (contents_.index() == kContent) throw std::runtime_error("Schema does not exist");
  return contents_.index() == kSchema ? std::get<kSchema>(contents_).get() : nullptr;
}

Schema const* SchemaOrMediaType::schema() const { return resolveAs<Schema>(schemaNode()); }

Schema* SchemaOrMediaType::schema() { return resolveAs<Schema>(schemaNode()); }

SchemaOrMediaType::Content const& SchemaOrMediaType::content() const {
  if (contents_.index() != kContent) throw std::runtime_error("Media type does not exist");
  return std::get<kContent>(contents_);
}

std::pair<std::string, MediaType const*> SchemaOrMediaType::mediaType() const {
  Content const& held = content();
  return {held.contentType, held.mediaType.get()};
}

std::pair<std::string, MediaType*> SchemaOrMediaType::mediaType() {
  // content() is const, but get() on a const unique_ptr still yields a non-const MediaType*, so
  // this overload can hand out a mutable pointer.
  Content const& held = content();
  return {held.contentType, held.mediaType.get()};
}

Schema const* SchemaOrMediaType::effectiveSchema() const {
  // In the media-type form, the schema comes from the MediaType. An empty holder reaches schema()
  // and gives whatever resolveAs makes of a null node.
  if (contents_.index() == kContent) return std::get<kContent>(contents_).mediaType->schema();
  return schema();
}

Schema* SchemaOrMediaType::effectiveSchema() {
  if (contents_.index() == kContent) return std::get<kContent>(contents_).mediaType->schema();
  return schema();
}

Schema* SchemaOrMediaType::setSchema() {
  auto schema = std::make_unique<Schema>(owner_);
  Schema* const result = schema.get();
  // The schema is built before the assignment, and moving the unique_ptr keeps its address, so
  // result stays valid after the old contents are destroyed.
  contents_ = std::unique_ptr<Node>(std::move(schema));
  return result;
}

Reference* SchemaOrMediaType::storeReference(Node* target) {
  // The new Reference registers with its target before the old contents go.
  std::unique_ptr<Reference> reference = target->addReference(owner_);
  Reference* const result = reference.get();
  contents_ = std::unique_ptr<Node>(std::move(reference));
  return result;
}

Reference* SchemaOrMediaType::setSchemaRef(Schema* target) { return storeReference(target); }

Reference* SchemaOrMediaType::setSchemaRef(Reference* target) { return storeReference(target); }

MediaType* SchemaOrMediaType::setMediaType(std::string const& contentType) {
  auto mediaType = std::make_unique<MediaType>(owner_);
  MediaType* const result = mediaType.get();
  contents_ = Content{contentType, std::move(mediaType)};
  return result;
}

// Returns the holder to the empty state, destroying any held schema, Reference or MediaType.
void SchemaOrMediaType::clearSchemaAndMediaType() { contents_ = std::monostate{}; }

}  // namespace corvane::openapi
