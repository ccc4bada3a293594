#pragma once

// The Callback object: runtime expressions to path items, always owned inline.

#include <map>
#include <memory>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class PathItem;

class Callback : public Node {
 public:
  using Items = std::map<std::string, std::unique_ptr<PathItem>>;

  explicit Callback(Node* parent);
  ~Callback() override;

  Items const& items() const { return items_; }
  PathItem const* item(std::string const& expression) const;
  PathItem* item(std::string const& expression);
  // Throws std::runtime_error "Callback item already exists: EXPRESSION" for a taken expression.
  PathItem* addItem(std::string const& expression);
  void removeItem(std::string const& expression);
  void clearItems();

 private:
  Items items_;
};

}  // namespace corvane::openapi
