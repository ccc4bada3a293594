#pragma once

// A scheme of type oauth2; it always owns its flows object.

#include <memory>

#include "corvane/openapi/security_scheme.h"

namespace corvane::openapi {

class OAuthFlows;

class OAuth2SecurityScheme : public SecurityScheme {
 public:
  explicit OAuth2SecurityScheme(Node* parent);
  ~OAuth2SecurityScheme() override;

  OAuthFlows const* flows() const { return flows_.get(); }
  OAuthFlows* flows() { return flows_.get(); }

 private:
  std::unique_ptr<OAuthFlows> flows_;
};

}  // namespace corvane::openapi
