#pragma once

// Resolving and combining the URLs that identify schemas ("id", "$id", "$ref"). Results are
// normalised (RFC 3986 resolution with dot segments removed, lower-case scheme and host, no default
// port, "/" for an empty http(s) path, no empty fragment, characters a URI may not hold
// percent-encoded) so equal locations compare equal as text. A text that is no URI reference throws
// jv::JVError naming it.

#include <string>
#include <string_view>

namespace corvane::jv {
class JVPointer;
}

namespace corvane::jv::schema {

class SchemaContext;

std::string const& defaultBaseUrl();
std::string resolveUrl(std::string_view url, std::string const& base);
// As resolveUrl, after percent-decoding the reference, so an escaped and a plain space resolve
// alike.
std::string resolveReference(std::string_view reference, std::string const& base);
// Against the current base URL, or for a non-fragment reference of a schema object that set its own
// base URL (`ownBase`), against the one before it.
std::string resolveReference(std::string_view reference, SchemaContext const* context,
                             bool ownBase);
// The base with the path as its JSON Pointer fragment; a base whose fragment is an anchor name
// keeps it.
std::string combineUrl(std::string const& base, jv::JVPointer const& path);
std::string combineUrl(std::string const& base, std::string const& fragment);
// Throws jv::JVPointerError when the URL's fragment is neither empty nor a JSON Pointer.
std::string appendFragmentSegment(std::string const& url, std::string const& segment);

}  // namespace corvane::jv::schema
