#pragma once

// The "paths" object: path URLs, in byte order, to path items or References to shared ones, plus
// the reverse map from stored node to URL.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class PathItem;
class Reference;

class Paths : public Node {
 public:
  using Items = std::map<std::string, std::unique_ptr<Node>>;
  using ItemUrls = std::unordered_map<Node const*, std::string>;

  explicit Paths(Node* parent);
  ~Paths() override;

  Items const& items() const { return items_; }
  ItemUrls const& itemUrls() const { return itemUrls_; }
  // The path item under the URL, through a Reference; null when absent or dangling.
  PathItem const* item(std::string const& url) const;
  PathItem* item(std::string const& url);
  Node const* itemNode(std::string const& url) const;
  Node* itemNode(std::string const& url);

  // Throw std::runtime_error "Path already exists" for a taken URL.
  PathItem* addItem(std::string const& url);
  Reference* addItemRef(std::string const& url, PathItem* target);
  Reference* addItemRef(std::string const& url, Reference* target);
  void removeItem(std::string const& url);
  void clearItems();
  // Renames a path, keeping the stored node. Throws std::runtime_error "Path does not exist OLD",
  // "New path URL cannot be empty" or "Path already exists NEW"; equal texts do nothing.
  void replaceUrl(std::string const& oldUrl, std::string const& newUrl);
  // The URL that a path renamed with replaceUrl has now, for a URL it had before; any other URL
  // as given. References that name a place inside a path by a pointer follow it this way.
  std::string const& currentUrl(std::string const& url) const;

 private:
  // Where a new entry under the URL goes; a taken URL throws "Path already exists".
  Items::iterator freePlace(std::string const& url);
  Node* store(Items::iterator place, std::string const& url, std::unique_ptr<Node> node);

  Items items_;
  ItemUrls itemUrls_;
  // Former URL to the URL the path has now.
  std::map<std::string, std::string> renamedUrls_;
};

}  // namespace corvane::openapi
