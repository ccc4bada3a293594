#pragma once

// A parameter carried in an HTTP header; it has no style.

#include <string>

#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class HeaderParameter : public Parameter {
 public:
  HeaderParameter(Node* parent, std::string const& name);
  ~HeaderParameter() override;

  void setRequired(bool required) { storeRequired(required); }
};

}  // namespace corvane::openapi
