#pragma once

// A scheme of type http, with the HTTP authentication schemes the model knows: read without regard
// to ASCII case, written in their registered form.

#include <cstdint>
#include <optional>
#include <string>

#include "corvane/openapi/security_scheme.h"

namespace corvane::openapi {

class HTTPSecurityScheme : public SecurityScheme {
 public:
  enum class Scheme : std::int32_t {
    basic = 0,
    bearer = 1,
    digest = 2,
    dpop = 3,
    hoba = 4,
    mutual = 5,
    negotiate = 6,
    oauth = 7,
    scramSha1 = 8,
    scramSha256 = 9,
    vapid = 10,
  };

  HTTPSecurityScheme(Node* parent, Scheme scheme);
  ~HTTPSecurityScheme() override;

  Scheme scheme() const { return scheme_; }
  std::optional<std::string> const& bearerFormat() const { return bearerFormat_; }
  void setScheme(Scheme scheme) { scheme_ = scheme; }
  void setBearerFormat(std::string const& format) { bearerFormat_ = format; }
  void removeBearerFormat() { bearerFormat_.reset(); }

 private:
  Scheme scheme_;
  std::optional<std::string> bearerFormat_;
};

// The registered spelling ("Bearer", "DPoP", "SCRAM-SHA-256", ...).
std::string httpSchemeSchemeToString(HTTPSecurityScheme::Scheme scheme);
// ASCII case-insensitive; throws std::runtime_error "Invalid HTTP scheme: TEXT" otherwise.
HTTPSecurityScheme::Scheme stringToHttpSchemeScheme(std::string const& text);

}  // namespace corvane::openapi
