/*
 * Keeps each part of a response in a map keyed by its text, so every part iterates in key byte
 * order. Headers and links are stored as plain Nodes so that an entry can be either the object
 * itself or a Reference to a shared one. Media types are always owned directly. Adding a media
 * type differs from adding a header or link in what happens when the key is taken.
 */
#pragma once

// The Response object: description, headers, content and links.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Header;
class Link;
class MediaType;
class Reference;

class Response : public Node {
 public:
  using Headers = std::map<std::string, std::unique_ptr<Node>>;
  using MediaTypes = std::map<std::string, std::unique_ptr<MediaType>>;
  using Links = std::map<std::string, std::unique_ptr<Node>>;

  explicit Response(Node* parent);
  ~Response() override;

  std::string const& description() const { return description_; }
  Headers const& headers() const { return headers_; }
  MediaTypes const& mediaTypes() const { return mediaTypes_; }
  Links const& links() const { return links_; }

  void setDescription(std::string const& description) { description_ = description; }

  MediaType const* mediaType(std::string const& contentType) const;
  MediaType* mediaType(std::string const& contentType);
  std::optional<std::string> mediaTypeKey(MediaType const* mediaType) const;
  // Answers the media type already under the content type, unchanged; never throws.
  MediaType* addMediaType(std::string const& contentType);
  void removeMediaType(std::string const& contentType);
  void clearMediaTypes();

  Header const* header(std::string const& name) const;
  Header* header(std::string const& name);
  Node const* headerNode(std::string const& name) const;
  Node* headerNode(std::string const& name);
  // Throw std::runtime_error "Header already exists" for a taken name.
  Header* addHeader(std::string const& name);
  Reference* addHeaderRef(std::string const& name, Header* target);
  Reference* addHeaderRef(std::string const& name, Reference* target);
  void removeHeader(std::string const& name);
  void clearHeaders();

  Link const* link(std::string const& name) const;
  Link* link(std::string const& name);
  Node const* linkNode(std::string const& name) const;
  Node* linkNode(std::string const& name);
  // Throw std::runtime_error "Link already exists" for a taken name.
  Link* addLink(std::string const& name);
  Reference* addLinkRef(std::string const& name, Link* target);
  Reference* addLinkRef(std::string const& name, Reference* target);
  void removeLink(std::string const& name);
  void clearLinks();

 private:
  Reference* storeHeaderReference(std::string const& name, Node* target);
  Reference* storeLinkReference(std::string const& name, Node* target);

  // A plain string, not optional like the other objects' texts: it is empty until set, and there
  // is no remover.
  std::string description_;
  Headers headers_;
  MediaTypes mediaTypes_;
  Links links_;
};

}  // namespace corvane::openapi
