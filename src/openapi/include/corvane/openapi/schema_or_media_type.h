#pragma once

// What a parameter or header carries: nothing, a "schema" (inline or a Reference), or a "content"
// map with exactly one media type. Not a node: it lives inside its owner, which is the parent of
// everything it creates.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class MediaType;
class Reference;
class Schema;

class SchemaOrMediaType {
 public:
  enum class SchemaMode : std::uint32_t { none = 0, schema = 1, mediaType = 2 };

  explicit SchemaOrMediaType(Node* owner);
  ~SchemaOrMediaType();
  SchemaOrMediaType(SchemaOrMediaType const&) = delete;
  SchemaOrMediaType& operator=(SchemaOrMediaType const&) = delete;

  SchemaMode schemaMode() const;

  // Null in the none form; throw std::runtime_error "Schema does not exist" in the content form.
  Node const* schemaNode() const;
  Node* schemaNode();
  Schema const* schema() const;
  Schema* schema();
  // The content type and its media type; throws std::runtime_error "Media type does not exist"
  // outside the content form.
  std::pair<std::string, MediaType const*> mediaType() const;
  std::pair<std::string, MediaType*> mediaType();
  // The schema in either form: the held one, or the media type's.
  Schema const* effectiveSchema() const;
  Schema* effectiveSchema();

  // Each replaces whatever was held.
  Schema* setSchema();
  Reference* setSchemaRef(Schema* target);
  Reference* setSchemaRef(Reference* target);
  MediaType* setMediaType(std::string const& contentType);
  void clearSchemaAndMediaType();

 private:
  struct Content {
    std::string contentType;
    std::unique_ptr<MediaType> mediaType;
  };

  Content const& content() const;
  Reference* storeReference(Node* target);

  Node* owner_;
  std::variant<std::monostate, std::unique_ptr<Node>, Content> contents_;
};

}  // namespace corvane::openapi
