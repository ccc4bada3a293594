#pragma once

// The XML Object of a schema: how a value is named and shaped when it is written as XML.

#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class XML : public Node {
 public:
  // Only Schema::setXml creates one.
  explicit XML(Node* parent);
  ~XML() override;

  std::optional<std::string> const& name() const { return name_; }
  // "namespace"
  std::optional<std::string> const& xmlNamespace() const { return xmlNamespace_; }
  std::optional<std::string> const& prefix() const { return prefix_; }
  bool attribute() const { return attribute_; }
  bool wrapped() const { return wrapped_; }

  void setName(std::string const& name) { name_ = name; }
  void setXmlNamespace(std::string const& xmlNamespace) { xmlNamespace_ = xmlNamespace; }
  void setPrefix(std::string const& prefix) { prefix_ = prefix; }
  void removeName() { name_.reset(); }
  void removeXmlNamespace() { xmlNamespace_.reset(); }
  void removePrefix() { prefix_.reset(); }
  void setAttribute(bool attribute) { attribute_ = attribute; }
  void setWrapped(bool wrapped) { wrapped_ = wrapped; }

 private:
  std::optional<std::string> name_;
  std::optional<std::string> xmlNamespace_;
  std::optional<std::string> prefix_;
  bool attribute_ = false;
  bool wrapped_ = false;
};

}  // namespace corvane::openapi
