/*
 * Turns arbitrary text into URI references that uriparser accepts, resolves one against an
 * absolute base, and writes the result in a single normal form, so equal locations compare as
 * equal strings. encode escapes what a URI may not hold. ParsedUri wraps a uriparser UriUriA,
 * parsing or resolving into it and writing it back through normalForm. normalForm also drops
 * default http(s) ports, gives an empty http path a "/" and strips an empty fragment. resolve and
 * normalize both encode first, then parse, and throw JVError naming the caller's original text
 * when parsing or resolution fails.
 */
#include "uri.h"

#include <fmt/core.h>
#include <uriparser/Uri.h>

#include "corvane/jv/jv.h"

namespace corvane::jv::schema::uri {
namespace {

// Accepts both letter cases, so escapes such as %2f and %2F are both kept whole by encode.
bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters RFC 3986 allows outside escapes, less "#", "%", "[" and "]", which need context.
bool isPlainUriChar(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // The view is built from a literal of its own length, so a NUL byte is not found here and gets
  // escaped.
  return std::string_view("-._~:/?@!$&'()*+,;=").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

// Writes c as a percent escape with two upper-case hex digits, high nibble first; a byte 0xC3
// becomes "%C3".
void appendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

// Owns a parsed URI; the text it was parsed from must outlive it unless uriparser made it the
// owner.
class ParsedUri {
 public:
  ParsedUri() = default;
  ParsedUri(ParsedUri const&) = delete;
  ParsedUri& operator=(ParsedUri const&) = delete;
  // valid_ is false until a parse or resolve succeeds, so members are freed only after a success.
  ~ParsedUri() {
    if (valid_) uriFreeUriMembersA(&uri_);
  }

  bool parse(std::string const& text) {
    char const* errorPos = nullptr;
    valid_ = uriParseSingleUriA(&uri_, text.c_str(), &errorPos) == URI_SUCCESS;
    return valid_;
  }
  // Resolves with uriparser's strict mode; the outcome is stored in this object, never in either
  // argument, and valid_ records whether it succeeded.
  bool resolve(ParsedUri const& reference, ParsedUri const& base) {
    valid_ =
        uriAddBaseUriExA(&uri_, &reference.uri_, &base.uri_, URI_RESOLVE_STRICTLY) == URI_SUCCESS;
    return valid_;
  }
  // Absolute here means having a scheme; "//host/x" and "a/b" are not absolute.
  bool isAbsolute() const { return uri_.scheme.first != nullptr; }

  std::string normalForm() {
    uriNormalizeSyntaxA(&uri_);
    int length = 0;
    // The count excludes the terminating NUL, so one extra char is allocated for uriToStringA and
    // trimmed off below.
    uriToStringCharsRequiredA(&uri_, &length);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    uriToStringA(text.data(), &uri_, length + 1, nullptr);
    text.resize(static_cast<std::size_t>(length));
    finishHttpForm(text);
    if (!text.empty() && text.back() == '#') text.pop_back();
    return text;
  }

 private:
  // http and https URLs drop their default port and write an empty path as "/".
  static void finishHttpForm(std::string& text) {
    bool const http = text.starts_with("http://");
    bool const https = text.starts_with("https://");
    if (!http && !https) return;
    std::size_t const authorityStart = http ? 7 : 8;
    std::size_t authorityEnd = text.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = text.size();
    std::string_view const authority(text.data() + authorityStart, authorityEnd - authorityStart);
    std::size_t const colon = authority.rfind(':');
    std::size_t const bracket = authority.rfind(']');
    // The port colon must come after any "]", so the colons inside an IPv6 literal such as [::1]
    // are never taken for a port.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
      std::string_view const port = authority.substr(colon + 1);
      // An empty port, as in "h:", is dropped along with the default one.
      if (port.empty() || (http && port == "80") || (https && port == "443")) {
        text.erase(authorityStart + colon, authorityEnd - authorityStart - colon);
        authorityEnd = authorityStart + colon;
      }
    }
    if (authorityEnd == text.size() || text[authorityEnd] != '/') {
      // Built anew rather than with insert(), which g++ 12 misreads as an overlapping copy.
      text = text.substr(0, authorityEnd) + '/' + text.substr(authorityEnd);
    }
  }

  UriUriA uri_{};
  bool valid_ = false;
};

// Attaches no node; callers pass the text as they received it, before encoding.
[[noreturn]] void throwInvalid(std::string_view text) {
  throw JVError(fmt::format("Invalid URI reference: {}", text), nullptr);
}

// Where the authority ("//host:port") of a URI reference sits, or an empty range when it has none.
std::pair<std::size_t, std::size_t> authorityRange(std::string_view text) {
  std::size_t start = std::string_view::npos;
  if (text.starts_with("//")) {
    start = 2;
  } else if (std::size_t const colon = text.find(':'); colon != std::string_view::npos &&
                                                       text.substr(colon).starts_with("://") &&
                                                       text.find_first_of("/?#") > colon) {
    start = colon + 3;
  }
  // {0, 0} is an empty range, so encode escapes every bracket of such a text.
  if (start == std::string_view::npos) return {0, 0};
  std::size_t end = text.find_first_of("/?#", start);
  if (end == std::string_view::npos) end = text.size();
  return {start, end};
}

}  // namespace

std::string encode(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  // Brackets belong to an IPv6 host: kept there for the parser to judge, escaped anywhere else.
  auto const [authorityStart, authorityEnd] = authorityRange(text);
  bool seenHash = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto const c = static_cast<unsigned char>(text[i]);
    // A "%" followed by two hex digits is copied as one unit. A "%4" at the end of the text, or a
    // "%zz", falls through, and the "%" becomes "%25".
    if (c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
      out.append(text.substr(i, 3));
      i += 2;
    } else if (c == '#' && !seenHash) {
      seenHash = true;
      out += '#';
    } else if ((c == '[' || c == ']') && i >= authorityStart && i < authorityEnd) {
      out += static_cast<char>(c);
    } else if (isPlainUriChar(c)) {
      out += static_cast<char>(c);
    } else {
      appendEscape(out, c);
    }
  }
  return out;
}

// Both sides are encoded first so that spaces or non-ASCII bytes in either do not fail parsing;
// errors still quote the unencoded argument.
std::string resolve(std::string_view reference, std::string const& base) {
  std::string const encodedReference = encode(reference);
  std::string const encodedBase = encode(base);
  ParsedUri parsedReference;
  if (!parsedReference.parse(encodedReference)) throwInvalid(reference);
  ParsedUri parsedBase;
  // A relative base such as "a/b.json" is refused, because resolution needs a scheme to start
  // from.
  if (!parsedBase.parse(encodedBase) || !parsedBase.isAbsolute()) throwInvalid(base);
  ParsedUri resolved;
  if (!resolved.resolve(parsedReference, parsedBase)) throwInvalid(reference);
  return resolved.normalForm();
}

// Unlike resolve, this does not check that the text is absolute; any reference that parses is
// normalized.
std::string normalize(std::string const& text) {
  std::string const encoded = encode(text);
  ParsedUri parsed;
  if (!parsed.parse(encoded)) throwInvalid(text);
  return parsed.normalForm();
}

}  // namespace corvane::jv::schema::uri
