/*
 * A Callback maps expression strings to path items, each either owned by the callback or a
 * Reference to a path item elsewhere. Lookups pass either kind through resolveAs<PathItem>.
 */
#include "corvane/openapi/callback.h"

#include <stdexcept>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

Callback::Callback(Node* parent) : Node(parent, NodeType::Callback) {}

Callback::~Callback() = default;

PathItem const* Callback::item(std::string const& expression) const {
  return resolveAs<PathItem>(findEntry(items_, expression));
}

PathItem* Callback::item(std::string const& expression) {
  return resolveAs<PathItem>(findEntry(items_, expression));
}

// Both adds share this duplicate check. It runs before any PathItem or Reference is made, so a
// refused expression leaves the callback and the target untouched. The returned place serves as
// the insert hint.
Callback::Items::iterator Callback::freePlace(std::string const& expression) {
  auto const [place, taken] = entryFor(items_, expression);
  if (taken) {
    throw std::runtime_error("Callback item already exists: " +
                             escapeControlCharacters(expression));
  }
  return place;
}

PathItem* Callback::addItem(std::string const& expression) {
  auto const place = freePlace(expression);
  auto item = std::make_unique<PathItem>(this);
  PathItem* const stored = item.get();
  items_.emplace_hint(place, expression, std::move(item));
  return stored;
}

Reference* Callback::addItemRef(std::string const& expression, PathItem* target) {
  auto const place = freePlace(expression);
  // The reference is created through the target, with this callback as its owner.
  auto reference = target->addReference(this);
  auto* const stored = static_cast<Reference*>(reference.get());
  items_.emplace_hint(place, expression, std::move(reference));
  return stored;
}

// An absent expression is ignored.
void Callback::removeItem(std::string const& expression) { items_.erase(expression); }

void Callback::clearItems() { items_.clear(); }

}  // namespace corvane::openapi
