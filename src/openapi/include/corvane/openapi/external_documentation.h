#pragma once

// The External Documentation object. Its owner (document root, operation, schema or tag) creates it
// through its own add operation.

#include <optional>
#include <string>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class ExternalDocumentation : public Node {
 public:
  // The url is stored unchanged and unparsed.
  ExternalDocumentation(Node* parent, std::string url);
  ~ExternalDocumentation() override;

  std::optional<std::string> const& description() const { return description_; }
  std::string const& url() const { return url_; }
  void setDescription(std::string const& description) { description_ = description; }
  void setUrl(std::string const& url) { url_ = url; }

 private:
  std::optional<std::string> description_;
  std::string url_;
};

}  // namespace corvane::openapi
