/*
 * Gives a MediaType one schema slot and a map of Encoding objects keyed by property name. The slot
 * holds either an owned Schema or a Reference that the target node creates. The schema getters
 * resolve whatever is stored. They return null when the slot is empty, when the Reference dangles,
 * or when the target is not a Schema. Setting a schema or a reference replaces, and so destroys,
 * whatever the slot held before.
 */
#include "corvane/openapi/media_type.h"

#include <stdexcept>

#include "corvane/openapi/encoding.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "node_slots.h"

namespace corvane::openapi {

MediaType::MediaType(Node* parent) : Node(parent, NodeType::MediaType), examples_(this) {}

MediaType::~MediaType() = default;

Schema const* MediaType::schema() const { return resolveAs<Schema>(schemaNode()); }

Schema* MediaType::schema() { return resolveAs<Schema>(schemaNode()); }

Schema* MediaType::setSchema(SchemaType type) {
  // The raw pointer is taken before the move; moving the unique_ptr into the slot keeps the same
  // object, so result stays valid.
  auto schema = std::make_unique<Schema>(this);
  Schema* const result = schema.get();
  schemaNode_ = std::move(schema);
  result->addType(type);
  return result;
}

Reference* MediaType::storeSchemaReference(Node* target) {
  // Both setSchemaRef overloads end here. The target builds a Reference to itself with this media
  // type as the Reference's parent, and the slot then owns it.
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  schemaNode_ = std::move(reference);
  return result;
}

Reference* MediaType::setSchemaRef(Schema* target) { return storeSchemaReference(target); }

Reference* MediaType::setSchemaRef(Reference* target) { return storeSchemaReference(target); }

Encoding const* MediaType::encoding(std::string const& property) const {
  return findEntry(encoding_, property);
}

Encoding* MediaType::encoding(std::string const& property) {
  return findEntry(encoding_, property);
}

Encoding* MediaType::addEncoding(std::string const& property) {
  // A duplicate property name throws, and the existing Encoding is left in place.
  if (encoding_.count(property) != 0) throw std::runtime_error("Encoding already exists");
  auto& slot = encoding_[property];
  slot = std::make_unique<Encoding>(this);
  return slot.get();
}

void MediaType::removeEncoding(std::string const& property) { encoding_.erase(property); }

void MediaType::clearEncoding() { encoding_.clear(); }

}  // namespace corvane::openapi
