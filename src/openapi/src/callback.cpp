#include "corvane/openapi/callback.h"

#include <stdexcept>

#include "corvane/foundation/escape.h"
#include "corvane/openapi/path_item.h"
#include "node_slots.h"

namespace corvane::openapi {

Callback::Callback(Node* parent) : Node(parent, NodeType::Callback) {}

Callback::~Callback() = default;

PathItem const* Callback::item(std::string const& expression) const {
  return findEntry(items_, expression);
}

PathItem* Callback::item(std::string const& expression) { return findEntry(items_, expression); }

PathItem* Callback::addItem(std::string const& expression) {
  if (items_.count(expression) != 0) {
    throw std::runtime_error("Callback item already exists: " +
                             escapeControlCharacters(expression));
  }
  auto& slot = items_[expression];
  slot = std::make_unique<PathItem>(this);
  return slot.get();
}

void Callback::removeItem(std::string const& expression) { items_.erase(expression); }

void Callback::clearItems() { items_.clear(); }

}  // namespace corvane::openapi
