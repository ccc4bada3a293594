// isValidUri and isValidUriReference: RFC 3986 syntax, checked by liburiparser.
//
// isValidUriReference: any URI reference, relative ones and the empty text included, with no
// backslash anywhere.
// isValidUri: an absolute URI (a scheme is required). For the network schemes http, https, ws,
// wss and ftp the authority must name a non-empty host, a host that ends in a number must be an
// IPv4 dotted quad (so "http://256.0.0.1/" fails where RFC 3986 alone would take it as a
// registered name), and a port must be at most 65535.
// Non-ASCII characters are read as their percent-encoded UTF-8 bytes, so an IRI is checked like
// the URI it maps to.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <uriparser/Uri.h>

#include "corvane/foundation/validators.h"

namespace corvane {

namespace {

std::string percentEncodeNonAscii(std::string_view text) {
  constexpr char hex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    auto const byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      result += c;
    } else {
      result += '%';
      result += hex[byte >> 4];
      result += hex[byte & 0x0F];
    }
  }
  return result;
}

std::string_view view(UriTextRangeA const& range) {
  if (range.first == nullptr || range.afterLast == nullptr) return {};
  return {range.first, static_cast<std::size_t>(range.afterLast - range.first)};
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool isNetworkScheme(std::string_view scheme) {
  constexpr std::array<std::string_view, 5> schemes = {"http", "https", "ws", "wss", "ftp"};
  return std::any_of(schemes.begin(), schemes.end(),
                     [&](std::string_view s) { return equalsIgnoreCase(scheme, s); });
}

// A host whose last label (ignoring one trailing dot) is all digits is meant as an IPv4 address.
bool endsInNumber(std::string_view host) {
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  std::size_t const dot = host.rfind('.');
  std::string_view const last = dot == std::string_view::npos ? host : host.substr(dot + 1);
  return !last.empty() &&
         std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isValidPort(std::string_view port) {
  unsigned long value = 0;
  for (char c : port) {
    value = value * 10 + static_cast<unsigned long>(c - '0');  // the parser admits digits only
    if (value > 65535) return false;
  }
  return true;
}

bool hasValidNetworkAuthority(UriUriA const& uri) {
  std::string_view const host = view(uri.hostText);
  if (host.empty()) return false;
  bool const ipLiteral = uri.hostData.ip6 != nullptr || uri.hostData.ipFuture.first != nullptr;
  if (!ipLiteral && endsInNumber(host) && !isValidIPv4(host)) return false;
  return isValidPort(view(uri.portText));
}

// Parses the text as a URI reference and hands the result to `check`; false when it does not
// parse.
template <typename Check>
bool parseAndCheck(std::string_view text, Check check) {
  std::string const encoded = percentEncodeNonAscii(text);
  UriUriA uri;
  char const* errorPos = nullptr;
  if (uriParseSingleUriExA(&uri, encoded.data(), encoded.data() + encoded.size(), &errorPos) !=
      URI_SUCCESS) {
    return false;
  }
  bool const result = check(uri);
  uriFreeUriMembersA(&uri);
  return result;
}

}  // namespace

bool isValidUri(std::string_view text) {
  return parseAndCheck(text, [](UriUriA const& uri) {
    std::string_view const scheme = view(uri.scheme);
    if (scheme.empty()) return false;
    return !isNetworkScheme(scheme) || hasValidNetworkAuthority(uri);
  });
}

bool isValidUriReference(std::string_view text) {
  if (text.find('\\') != std::string_view::npos) return false;
  return parseAndCheck(text, [](UriUriA const&) { return true; });
}

}  // namespace corvane
