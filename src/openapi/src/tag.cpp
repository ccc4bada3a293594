/*
 * A tag node owns its name and at most one external documentation object, which it creates on
 * request and can drop again.
 */
#include "corvane/openapi/tag.h"

#include <stdexcept>
#include <utility>

#include "corvane/openapi/external_documentation.h"

namespace corvane::openapi {

Tag::Tag(Node* parent, std::string name) : Node(parent, NodeType::Tag), name_(std::move(name)) {}

Tag::~Tag() = default;

ExternalDocumentation* Tag::addExternalDocs(std::string const& url) {
  // A second add throws instead of replacing the existing object, so it must be removed before
  // another is added.
  if (externalDocs_) throw std::logic_error("External docs already exist");
  externalDocs_ = std::make_unique<ExternalDocumentation>(this, url);
  return externalDocs_.get();
}

void Tag::removeExternalDocs() { externalDocs_.reset(); }

}  // namespace corvane::openapi
