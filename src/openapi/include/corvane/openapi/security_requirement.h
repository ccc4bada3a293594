#pragma once

// A Security Requirement object: security scheme names, each with the scopes it asks for.

#include <map>
#include <string>
#include <vector>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class SecurityRequirement : public Node {
 public:
  using Items = std::map<std::string, std::vector<std::string>>;

  explicit SecurityRequirement(Node* parent);
  ~SecurityRequirement() override;

  Items const& items() const { return items_; }

  // Adds the scheme with no scopes once the document's components declare it; throws
  // std::runtime_error "Security scheme not found: NAME" otherwise (also outside a document).
  void addItem(std::string const& name);
  // Appends `scope` to the scheme's list, creating the item unchecked; duplicates are kept.
  void addItem(std::string const& name, std::string const& scope);
  bool hasItem(std::string const& name) const;
  bool hasItem(std::string const& name, std::string const& scope) const;
  // Throws std::out_of_range for an absent scheme.
  std::size_t itemScopeCount(std::string const& name) const;
  void removeItem(std::string const& name);
  // Removes the scope's first occurrence, then the item itself once its list is empty.
  void removeItem(std::string const& name, std::string const& scope);
  void clearItems() { items_.clear(); }

 private:
  Items items_;
};

}  // namespace corvane::openapi
