/*
 * Holds one Header object: an optional description, three flags that start false, and its examples
 * and its schema or media type. Those two are kept inside the header as members, not as separate
 * nodes, and the mutable accessors let callers change them in place.
 */
#pragma once

// The Header object. Its name is its key in the map that holds it.

#include <optional>
#include <string>

#include "corvane/openapi/examples.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema_or_media_type.h"

namespace corvane::openapi {

class Header : public Node {
 public:
  explicit Header(Node* parent);
  ~Header() override;

  std::optional<std::string> const& description() const { return description_; }
  bool required() const { return required_; }
  bool deprecated() const { return deprecated_; }
  bool explode() const { return explode_; }
  Examples const& examples() const { return examples_; }
  Examples& examples() { return examples_; }
  SchemaOrMediaType const& schemaOrMediaType() const { return schemaOrMediaType_; }
  SchemaOrMediaType& schemaOrMediaType() { return schemaOrMediaType_; }

  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  void setRequired(bool required) { required_ = required; }
  void setDeprecated(bool deprecated) { deprecated_ = deprecated; }
  void setExplode(bool explode) { explode_ = explode; }

 private:
  std::optional<std::string> description_;
  bool required_ = false;
  bool deprecated_ = false;
  bool explode_ = false;
  // Lives and dies with the header, so a reference from examples() is valid only while the header
  // is.
  Examples examples_;
  SchemaOrMediaType schemaOrMediaType_;
};

}  // namespace corvane::openapi
