#pragma once

// The Request Body object.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class MediaType;

class RequestBody : public Node {
 public:
  using MediaTypes = std::map<std::string, std::unique_ptr<MediaType>>;

  explicit RequestBody(Node* parent);
  ~RequestBody() override;

  std::optional<std::string> const& description() const { return description_; }
  MediaTypes const& mediaTypes() const { return mediaTypes_; }
  bool required() const { return required_; }

  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  void setRequired(bool required) { required_ = required; }

  MediaType const* mediaType(std::string const& contentType) const;
  MediaType* mediaType(std::string const& contentType);
  // The first content type, in key order, holding that very media type.
  std::optional<std::string> mediaTypeKey(MediaType const* mediaType) const;
  // Throws std::runtime_error "content already exists" for a taken content type.
  MediaType* addMediaType(std::string const& contentType);
  void removeMediaType(std::string const& contentType);
  void clearMediaTypes();

 private:
  std::optional<std::string> description_;
  MediaTypes mediaTypes_;
  bool required_ = false;
};

}  // namespace corvane::openapi
