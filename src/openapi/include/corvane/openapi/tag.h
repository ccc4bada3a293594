#pragma once

// A top-level Tag object. The document root owns its tags; operations link them by plain pointer.

#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class ExternalDocumentation;

class Tag : public Node {
 public:
  Tag(Node* parent, std::string name);
  ~Tag() override;

  std::string const& name() const { return name_; }
  std::optional<std::string> const& description() const { return description_; }
  ExternalDocumentation const* externalDocs() const { return externalDocs_.get(); }
  ExternalDocumentation* externalDocs() { return externalDocs_.get(); }

  void setName(std::string const& name) { name_ = name; }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  // Throws std::logic_error "External docs already exist" when the tag has them.
  ExternalDocumentation* addExternalDocs(std::string const& url);
  void removeExternalDocs();

 private:
  std::string name_;
  std::optional<std::string> description_;
  std::unique_ptr<ExternalDocumentation> externalDocs_;
};

}  // namespace corvane::openapi
