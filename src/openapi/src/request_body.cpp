/*
 * Holds a request body's media types in a map keyed by content type, each owned by the body and
 * created with it as parent. Adding an existing content type throws; lookups by key go through
 * findEntry, and the reverse lookup by pointer scans the map.
 */
#include "corvane/openapi/request_body.h"

#include <stdexcept>

#include "corvane/openapi/media_type.h"
#include "node_slots.h"

namespace corvane::openapi {

RequestBody::RequestBody(Node* parent) : Node(parent, NodeType::RequestBody) {}

RequestBody::~RequestBody() = default;

MediaType const* RequestBody::mediaType(std::string const& contentType) const {
  return findEntry(mediaTypes_, contentType);
}

MediaType* RequestBody::mediaType(std::string const& contentType) {
  return findEntry(mediaTypes_, contentType);
}

// Compares stored pointers; nullopt if the media type is not one of this body's.
std::optional<std::string> RequestBody::mediaTypeKey(MediaType const* mediaType) const {
  for (auto const& [key, candidate] : mediaTypes_) {
    if (candidate.get() == mediaType) return key;
  }
  return std::nullopt;
}

MediaType* RequestBody::addMediaType(std::string const& contentType) {
  // Throws instead of replacing, so a pointer returned by an earlier add is never freed by a
  // second add.
  if (mediaTypes_.count(contentType) != 0) throw std::runtime_error("content already exists");
  auto& slot = mediaTypes_[contentType];
  slot = std::make_unique<MediaType>(this);
  return slot.get();
}

void RequestBody::removeMediaType(std::string const& contentType) {
  // Erasing destroys the owned MediaType; a missing key is ignored.
  mediaTypes_.erase(contentType);
}

void RequestBody::clearMediaTypes() { mediaTypes_.clear(); }

}  // namespace corvane::openapi
