#pragma once

// Standard base64 (RFC 4648 alphabet, "=" padding) for the content keywords.

#include <string>
#include <string_view>

namespace corvane::jv::schema::draft7 {

// The decoded bytes; std::runtime_error "invalid base64 text" unless the length is a multiple of
// four, only alphabet characters appear and at most two "=" end the text. The empty text gives the
// empty result.
std::string decodeBase64(std::string_view text);

}  // namespace corvane::jv::schema::draft7
