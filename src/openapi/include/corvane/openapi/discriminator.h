#pragma once

// The Discriminator Object of a schema: the property whose value selects the schema, and an
// optional mapping from property values to schema names or reference texts, kept as written.

#include <map>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Discriminator : public Node {
 public:
  // Only Schema::setDiscriminator creates one.
  Discriminator(Node* parent, std::string propertyName);
  ~Discriminator() override;

  std::string const& propertyName() const { return propertyName_; }
  std::map<std::string, std::string> const& mapping() const { return mapping_; }

  // Stores the value under the key, replacing one already there.
  void setMapping(std::string const& key, std::string const& value);
  void removeMapping(std::string const& key);
  void clearMapping();

 private:
  std::string propertyName_;
  std::map<std::string, std::string> mapping_;
};

}  // namespace corvane::openapi
