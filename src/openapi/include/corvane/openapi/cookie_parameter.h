#pragma once

// A parameter carried in a cookie; it has no style.

#include <string>

#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class CookieParameter : public Parameter {
 public:
  CookieParameter(Node* parent, std::string const& name);
  ~CookieParameter() override;

  void setRequired(bool required) { storeRequired(required); }
};

}  // namespace corvane::openapi
