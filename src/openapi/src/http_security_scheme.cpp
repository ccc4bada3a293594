/*
 * Converts HTTP authentication schemes to text and back through one table. Each row's position
 * stands for the Scheme with that value. Writing indexes the table by the enumerator and returns
 * the written spelling. Reading compares the text without regard to case against each row's read
 * spelling and turns the matching row's index back into a Scheme. An out-of-range value ends in
 * unreachable, and unknown text throws runtime_error.
 */
#include "corvane/openapi/http_security_scheme.h"

#include <array>
#include <stdexcept>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"

namespace corvane::openapi {

namespace {

struct SchemeText {
  char const* read;
  char const* written;
};

// Row i must hold the texts of the Scheme whose value is i, because both conversions use the
// position as the enumerator. A new scheme needs a row at its matching place and a larger array
// size.
constexpr std::array<SchemeText, 11> kSchemeTexts{{
    {"basic", "Basic"},
    {"bearer", "Bearer"},
    {"digest", "Digest"},
    {"dpop", "DPoP"},
    {"hoba", "HOBA"},
    {"mutual", "Mutual"},
    {"negotiate", "Negotiate"},
    {"oauth", "OAuth"},
    {"scram-sha-1", "SCRAM-SHA-1"},
    {"scram-sha-256", "SCRAM-SHA-256"},
    {"vapid", "vapid"},
}};

}  // namespace

HTTPSecurityScheme::HTTPSecurityScheme(Node* parent, Scheme scheme)
    : SecurityScheme(parent, Type::http), scheme_(scheme) {}

HTTPSecurityScheme::~HTTPSecurityScheme() = default;

std::string httpSchemeSchemeToString(HTTPSecurityScheme::Scheme scheme) {
  auto const index = static_cast<std::size_t>(scheme);
  if (index < kSchemeTexts.size()) return kSchemeTexts[index].written;
  corvane::unreachable("invalid HTTP scheme", "src/openapi/src/http_security_scheme", __LINE__);
}

HTTPSecurityScheme::Scheme stringToHttpSchemeScheme(std::string const& text) {
  for (std::size_t index = 0; index < kSchemeTexts.size(); ++index) {
    // Matching ignores ASCII case, so "BEARER" and "bearer" both stop at row 1 and return the
    // Scheme with value 1.
    if (corvane::asciiCompareNoCase(text, kSchemeTexts[index].read) == 0) {
      return static_cast<HTTPSecurityScheme::Scheme>(index);
    }
  }
  // Control characters in the rejected text are escaped before they go into the message.
  throw std::runtime_error("Invalid HTTP scheme: " + escapeControlCharacters(text));
}

}  // namespace corvane::openapi
