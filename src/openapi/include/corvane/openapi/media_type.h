#pragma once

// The Media Type object of a "content" map: its schema, examples and per-property encodings.

#include <map>
#include <memory>
#include <string>

#include "corvane/openapi/examples.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema_type.h"

namespace corvane::openapi {

class Encoding;
class Reference;
class Schema;

class MediaType : public Node {
 public:
  using Encodings = std::map<std::string, std::unique_ptr<Encoding>>;

  explicit MediaType(Node* parent);
  ~MediaType() override;

  // The schema, resolved; null when empty or when a Reference's target is gone.
  Schema const* schema() const;
  Schema* schema();
  Node const* schemaNode() const { return schemaNode_.get(); }
  Node* schemaNode() { return schemaNode_.get(); }
  // A new schema restricted to `type`, replacing the slot's contents.
  Schema* setSchema(SchemaType type);
  Reference* setSchemaRef(Schema* target);
  Reference* setSchemaRef(Reference* target);
  void removeSchema() { schemaNode_.reset(); }

  Examples const& examples() const { return examples_; }
  Examples& examples() { return examples_; }

  Encodings const& encoding() const { return encoding_; }
  Encoding const* encoding(std::string const& property) const;
  Encoding* encoding(std::string const& property);
  // Throws std::runtime_error "Encoding already exists" for a taken property name.
  Encoding* addEncoding(std::string const& property);
  void removeEncoding(std::string const& property);
  void clearEncoding();

 private:
  Reference* storeSchemaReference(Node* target);

  std::unique_ptr<Node> schemaNode_;
  Examples examples_;
  Encodings encoding_;
};

}  // namespace corvane::openapi
