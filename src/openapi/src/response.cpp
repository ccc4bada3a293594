/*
 * Holds a response's media types, headers and links in maps keyed by content type or name. A
 * header or link entry is either an owned node or a Reference made by its target, so the named
 * getters apply resolveAs to the entry while the ...Node getters return it unresolved. Adding a
 * header or link under a name already in use throws; adding a media type does not.
 */
#include "corvane/openapi/response.h"

#include <stdexcept>

#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

Response::Response(Node* parent) : Node(parent, NodeType::Response) {}

Response::~Response() = default;

MediaType const* Response::mediaType(std::string const& contentType) const {
  return findEntry(mediaTypes_, contentType);
}

MediaType* Response::mediaType(std::string const& contentType) {
  return findEntry(mediaTypes_, contentType);
}

// Compares stored pointers; nullopt if the media type is not one of this response's.
std::optional<std::string> Response::mediaTypeKey(MediaType const* mediaType) const {
  for (auto const& [key, candidate] : mediaTypes_) {
    if (candidate.get() == mediaType) return key;
  }
  return std::nullopt;
}

MediaType* Response::addMediaType(std::string const& contentType) {
  // Unlike RequestBody::addMediaType, an existing content type returns its MediaType instead of
  // throwing; operator[] creates an empty slot, which is filled only while empty.
  auto& slot = mediaTypes_[contentType];
  if (!slot) slot = std::make_unique<MediaType>(this);
  return slot.get();
}

void Response::removeMediaType(std::string const& contentType) { mediaTypes_.erase(contentType); }

void Response::clearMediaTypes() { mediaTypes_.clear(); }

Header const* Response::header(std::string const& name) const {
  // The entry can be a Header or a Reference, so resolveAs<Header> is applied to it; headerNode
  // returns it as stored.
  return resolveAs<Header>(headerNode(name));
}

Header* Response::header(std::string const& name) { return resolveAs<Header>(headerNode(name)); }

Node const* Response::headerNode(std::string const& name) const {
  return findEntry(headers_, name);
}

Node* Response::headerNode(std::string const& name) { return findEntry(headers_, name); }

Header* Response::addHeader(std::string const& name) {
  // The name is checked first, so a duplicate throws before any Header is built.
  if (headers_.count(name) != 0) throw std::runtime_error("Header already exists");
  auto header = std::make_unique<Header>(this);
  Header* const result = header.get();
  headers_.emplace(name, std::move(header));
  return result;
}

Reference* Response::storeHeaderReference(std::string const& name, Node* target) {
  if (headers_.count(name) != 0) throw std::runtime_error("Header already exists");
  // The target builds the Reference with this response as parent; the name check runs first, so no
  // Reference is made for a name already in use.
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  headers_.emplace(name, std::move(reference));
  return result;
}

// Both overloads share storeHeaderReference, so a header can refer to a Header directly or to
// another Reference.
Reference* Response::addHeaderRef(std::string const& name, Header* target) {
  return storeHeaderReference(name, target);
}

Reference* Response::addHeaderRef(std::string const& name, Reference* target) {
  return storeHeaderReference(name, target);
}

// Erasing destroys the entry; if it is a Reference, its destructor removes it from its target's
// referrers. A missing name is ignored.
void Response::removeHeader(std::string const& name) { headers_.erase(name); }

void Response::clearHeaders() { headers_.clear(); }

Link const* Response::link(std::string const& name) const {
  return resolveAs<Link>(linkNode(name));
}

Link* Response::link(std::string const& name) { return resolveAs<Link>(linkNode(name)); }

Node const* Response::linkNode(std::string const& name) const { return findEntry(links_, name); }

Node* Response::linkNode(std::string const& name) { return findEntry(links_, name); }

Link* Response::addLink(std::string const& name) {
  if (links_.count(name) != 0) throw std::runtime_error("Link already exists");
  auto link = std::make_unique<Link>(this);
  Link* const result = link.get();
  links_.emplace(name, std::move(link));
  return result;
}

Reference* Response::storeLinkReference(std::string const& name, Node* target) {
  // As with headers, a name already in use throws before the target is asked for a Reference.
  if (links_.count(name) != 0) throw std::runtime_error("Link already exists");
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  links_.emplace(name, std::move(reference));
  return result;
}

// Both overloads share storeLinkReference, so a link can refer to a Link or to another Reference.
Reference* Response::addLinkRef(std::string const& name, Link* target) {
  return storeLinkReference(name, target);
}

Reference* Response::addLinkRef(std::string const& name, Reference* target) {
  return storeLinkReference(name, target);
}

// A removed Reference removes itself from its target's referrers when destroyed.
void Response::removeLink(std::string const& name) { links_.erase(name); }

void Response::clearLinks() { links_.clear(); }

}  // namespace corvane::openapi
