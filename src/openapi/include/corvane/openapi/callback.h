#pragma once

// The Callback object: runtime expressions to path items, each held inline or a Reference to a
// path item kept under the components.

#include <map>
#include <memory>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class PathItem;
class Reference;

class Callback : public Node {
 public:
  using Items = std::map<std::string, std::unique_ptr<Node>>;

  explicit Callback(Node* parent);
  ~Callback() override;

  Items const& items() const { return items_; }
  // Resolved; null for a dangling Reference.
  PathItem const* item(std::string const& expression) const;
  PathItem* item(std::string const& expression);
  // Both throw std::runtime_error "Callback item already exists: EXPRESSION" for a taken
  // expression.
  PathItem* addItem(std::string const& expression);
  Reference* addItemRef(std::string const& expression, PathItem* target);
  void removeItem(std::string const& expression);
  void clearItems();

 private:
  // The free place for `expression`; throws for a taken one.
  Items::iterator freePlace(std::string const& expression);

  Items items_;
};

}  // namespace corvane::openapi
