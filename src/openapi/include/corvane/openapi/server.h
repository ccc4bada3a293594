#pragma once

// The Server object and its variables. A server has exactly one variable per name written in braces
// in its URL, created when the URL is set, and no other.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class ServerVariable : public Node {
 public:
  explicit ServerVariable(Node* parent);
  ~ServerVariable() override;

  std::vector<std::string> const& enumValues() const { return enumValues_; }
  std::vector<std::string>& enumValues() { return enumValues_; }
  std::string const& defaultValue() const { return defaultValue_; }
  std::optional<std::string> const& description() const { return description_; }
  void setDefaultValue(std::string const& value) { defaultValue_ = value; }
  void setDescription(std::string const& description) { description_ = description; }
  bool hasEnum(std::string const& value) const;

 private:
  std::vector<std::string> enumValues_;
  std::string defaultValue_;
  std::optional<std::string> description_;
};

class Server : public Node {
 public:
  using Variables = std::map<std::string, std::unique_ptr<ServerVariable>>;

  // Throws what updateVariables throws; then no server exists.
  Server(Node* parent, std::string const& url);
  ~Server() override;

  std::string const& url() const { return url_; }
  std::optional<std::string> const& description() const { return description_; }
  Variables const& variables() const { return variables_; }
  ServerVariable const* variable(std::string const& name) const;
  ServerVariable* variable(std::string const& name);

  // The same text keeps the variables and their contents; another text gives fresh, empty
  // variables. A failed call changes nothing.
  void setUrl(std::string const& url);
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  void clearVariables() { variables_.clear(); }
  // Replaces every variable by an empty one per placeholder of `url`. Throws std::runtime_error
  // "Empty variable name" or "Duplicate server variable name: NAME"; then the variables are
  // unchanged.
  void updateVariables(std::string const& url);

 private:
  std::string url_;
  std::optional<std::string> description_;
  Variables variables_;
};

}  // namespace corvane::openapi
