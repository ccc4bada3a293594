/*
 * Keeps path items by URL: items_ owns each stored node, itemUrls_ maps each stored node back to
 * its URL, and renamedUrls_ leads an old URL to its newest name. Adding goes through freePlace and
 * then store, so both maps gain the entry together; removing, clearing and renaming change them
 * together.
 */
#include "corvane/openapi/paths.h"

#include <stdexcept>

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

Paths::Paths(Node* parent) : Node(parent, NodeType::Paths) {}

Paths::~Paths() {
  // Operations announce their removal while the reverse map still matches the items.
  items_.clear();
}

PathItem const* Paths::item(std::string const& url) const {
  return resolveAs<PathItem>(itemNode(url));
}

PathItem* Paths::item(std::string const& url) { return resolveAs<PathItem>(itemNode(url)); }

Node const* Paths::itemNode(std::string const& url) const { return findEntry(items_, url); }

Node* Paths::itemNode(std::string const& url) { return findEntry(items_, url); }

Paths::Items::iterator Paths::freePlace(std::string const& url) {
  auto const [place, taken] = entryFor(items_, url);
  if (taken) throw std::runtime_error("Path already exists");
  return place;
}

Node* Paths::store(Items::iterator place, std::string const& url, std::unique_ptr<Node> node) {
  Node* const stored = node.get();
  items_.emplace_hint(place, url, std::move(node));
  itemUrls_[stored] = url;
  return stored;
}

PathItem* Paths::addItem(std::string const& url) {
  // freePlace runs first, so a duplicate URL throws before any PathItem or Reference is created.
  auto const place = freePlace(url);
  return static_cast<PathItem*>(store(place, url, std::make_unique<PathItem>(this)));
}

Reference* Paths::addItemRef(std::string const& url, PathItem* target) {
  auto const place = freePlace(url);
  return static_cast<Reference*>(store(place, url, target->addReference(this)));
}

Reference* Paths::addItemRef(std::string const& url, Reference* target) {
  auto const place = freePlace(url);
  return static_cast<Reference*>(store(place, url, target->addReference(this)));
}

void Paths::removeItem(std::string const& url) {
  auto const found = items_.find(url);
  // An unknown URL is ignored; the reverse entry is erased while the node that is its key still
  // exists.
  if (found == items_.end()) return;
  itemUrls_.erase(found->second.get());
  items_.erase(found);
}

void Paths::clearItems() {
  itemUrls_.clear();
  items_.clear();
}

void Paths::replaceUrl(std::string const& oldUrl, std::string const& newUrl) {
  if (oldUrl == newUrl) return;
  auto const found = items_.find(oldUrl);
  if (found == items_.end())
    throw std::runtime_error(
        fmt::format("Path does not exist {}", escapeControlCharacters(oldUrl)));
  // Every check comes before any change, so a throw leaves all three maps as they were.
  if (newUrl.empty()) throw std::runtime_error("New path URL cannot be empty");
  if (items_.count(newUrl) != 0) {
    throw std::runtime_error(
        fmt::format("Path already exists {}", escapeControlCharacters(newUrl)));
  }
  // Moving the map node keeps the stored object, and every pointer into it, as it is.
  auto entry = items_.extract(found);
  entry.key() = newUrl;
  Node const* const stored = entry.mapped().get();
  items_.insert(std::move(entry));
  itemUrls_[stored] = newUrl;
  // Flattens chains: after renaming /a to /b and then /b to /c, this loop turns /a's entry into /c
  // and the next line adds /b to /c, so currentUrl needs one lookup for any old URL.
  for (auto& [former, current] : renamedUrls_) {
    if (current == oldUrl) current = newUrl;
  }
  renamedUrls_[oldUrl] = newUrl;
}

// Returns the argument itself when it was never renamed, so the caller's string must outlive the
// returned reference.
std::string const& Paths::currentUrl(std::string const& url) const {
  auto const found = renamedUrls_.find(url);
  return found == renamedUrls_.end() ? url : found->second;
}

}  // namespace corvane::openapi
