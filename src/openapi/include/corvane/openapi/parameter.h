#pragma once

// The Parameter object, always one of four kinds chosen by its location ("in"). Each kind keeps
// only the fields of its location; the schema-or-content choice and the examples are shared
// holders.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/openapi/examples.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema_or_media_type.h"

namespace corvane::openapi {

class Parameter : public Node {
 public:
  enum class Location : std::int32_t { path = 0, query = 1, header = 2, cookie = 3 };

  ~Parameter() override;

  Location location() const { return location_; }
  std::string const& name() const { return name_; }
  std::optional<std::string> const& description() const { return description_; }
  bool required() const { return required_; }
  bool deprecated() const { return deprecated_; }
  bool explode() const { return explode_; }
  Examples const& examples() const { return examples_; }
  Examples& examples() { return examples_; }
  SchemaOrMediaType const& schemaOrMediaType() const { return schemaOrMediaType_; }
  SchemaOrMediaType& schemaOrMediaType() { return schemaOrMediaType_; }

  void setName(std::string const& name) { name_ = name; }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  void setDeprecated(bool deprecated) { deprecated_ = deprecated; }
  // Never changes a style.
  void setExplode(bool explode) { explode_ = explode; }

 protected:
  // Only the four kinds construct parameters.
  Parameter(Node* parent, Location location, std::string name, bool required);
  void storeRequired(bool required) { required_ = required; }

 private:
  Location location_;
  std::string name_;
  std::optional<std::string> description_;
  bool required_;
  bool deprecated_ = false;
  bool explode_ = false;
  Examples examples_;
  SchemaOrMediaType schemaOrMediaType_;
};

// 12 + location for the four locations, NodeType::Parameter for anything else.
NodeType paramTypeToNodeType(Parameter::Location location);
std::string parameterLocationToString(Parameter::Location location);
// Exact, case-sensitive; throws std::runtime_error "Invalid parameter location: TEXT" otherwise.
Parameter::Location parameterLocationFromString(std::string_view text);

}  // namespace corvane::openapi
