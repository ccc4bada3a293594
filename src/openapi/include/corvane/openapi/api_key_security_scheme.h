#pragma once

// A scheme of type apiKey: the name of the parameter that carries the key and where it travels.
// Its locations have no path value, so their numbers differ from Parameter::Location's.

#include <cstdint>
#include <string>

#include "corvane/openapi/security_scheme.h"

namespace corvane::openapi {

class ApiKeySecurityScheme : public SecurityScheme {
 public:
  enum class Location : std::int32_t { query = 0, header = 1, cookie = 2 };

  ApiKeySecurityScheme(Node* parent, std::string name, Location location);
  ~ApiKeySecurityScheme() override;

  std::string const& name() const { return name_; }
  Location location() const { return location_; }
  void setName(std::string const& name) { name_ = name; }
  void setLocation(Location location) { location_ = location; }

 private:
  std::string name_;
  Location location_;
};

std::string apiKeySchemeLocationToString(ApiKeySecurityScheme::Location location);
// Exact, case-sensitive; throws std::runtime_error "Invalid apiKey location: TEXT" otherwise.
ApiKeySecurityScheme::Location stringToApiKeySchemeLocation(std::string const& text);

}  // namespace corvane::openapi
