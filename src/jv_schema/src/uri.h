#pragma once

// The URI work behind utils.h, over liburiparser: parsing with our percent-encoding of what a URI
// may not hold, RFC 3986 reference resolution, and the normal form that makes equal locations equal
// texts.

#include <string>
#include <string_view>

namespace corvane::jv::schema::uri {

// Percent-encodes every byte a URI reference may not hold (space, controls, quotes, braces,
// non-ASCII, a "%" that starts no escape, every "#" after the first) and keeps the rest, valid
// escapes included.
std::string encode(std::string_view text);

// The reference resolved against the absolute base, in normal form. jv::JVError naming the text
// that is no URI reference.
std::string resolve(std::string_view reference, std::string const& base);

// The text (an absolute URI) in normal form.
std::string normalize(std::string const& text);

}  // namespace corvane::jv::schema::uri
