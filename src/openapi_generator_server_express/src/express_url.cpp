/*
 * Turns an OpenAPI path template into an Express route string, keeping each parameter's Express
 * name beside its document name and counting the literal bytes and parameters of every
 * slash-separated segment. Text between braces becomes ":NAME". NAME keeps the word bytes, merges
 * other runs into "_" and gets "_2", "_3" on a clash. Literal text is percent-encoded or
 * backslash-escaped where needed. For "/pets/{pet-id}.json" the path is "/pets/:pet_id.json". Its
 * three segments hold 0, 4 and 5 literal bytes, and the last one holds the parameter.
 */
#include "express_url.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "corvane/foundation/strings.h"

namespace corvane::openapi_generator::server_express {

namespace {

constexpr std::string_view kPercentEncoded = "\"#<>?`{}";
constexpr std::string_view kPatternSyntax = "\\^$|*+()[]:";

bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void appendLiteral(std::string& out, std::string_view text, bool afterParameter) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char const c = text[i];
    auto const byte = static_cast<unsigned char>(c);
    // Space, control bytes, non-ASCII bytes and the listed characters become uppercase %XX; a
    // space, for example, gives "%20".
    if (byte <= 0x20 || byte >= 0x7f || kPercentEncoded.find(c) != std::string_view::npos) {
      out += fmt::format("%{:02X}", byte);
    } else if (kPatternSyntax.find(c) != std::string_view::npos) {
      out += '\\';
      out += c;
    } else if (i == 0 && afterParameter && isWordByte(c)) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
}

std::string routerNameOf(std::string const& documentName) {
  std::string name;
  for (char const c : documentName) {
    if (isWordByte(c)) {
      name += c;
    } else if (name.empty() || name.back() != '_') {
      name += '_';
    }
  }
  bool const onlySeparators =
      std::all_of(name.begin(), name.end(), [](char c) { return c == '_'; });
  // A name with no word byte, such as "-" or "__", falls back to "param".
  return onlySeparators ? "param" : name;
}

std::string uniqueRouterName(std::string const& base, std::vector<RouteParameter> const& earlier) {
  // Express sets each parameter on a plain object, where "__proto__" names the prototype.
  auto const taken = [&](std::string const& name) {
    return name == "__proto__" ||
           std::any_of(earlier.begin(), earlier.end(), [&](RouteParameter const& parameter) {
             return parameter.routerName == name;
           });
  };
  std::string name = base;
  // Tries base_2, base_3 and so on, so the parameters {a-b} and {a_b} become a_b and a_b_2.
  for (int number = 2; taken(name); ++number) name = base + "_" + std::to_string(number);
  return name;
}

// Writes literal text of the document's path into the route and counts it into its segments.
void addLiteral(ExpressRoute& route, std::string_view text, bool afterParameter) {
  appendLiteral(route.path, text, afterParameter);
  for (char const c : text) {
    if (c == '/') {
      route.segments.emplace_back();
    } else {
      // Counts document bytes, not the escaped output, so a space counts as one byte though it is
      // written as "%20".
      ++route.segments.back().literalBytes;
    }
  }
}

}  // namespace

ExpressRoute toExpressRoute(std::string const& documentUrl) {
  std::string const url = replaceLoneSurrogates(documentUrl);
  ExpressRoute route;
  route.segments.emplace_back();
  std::size_t copied = 0;
  bool afterParameter = false;
  for (auto open = url.find('{'); open != std::string::npos; open = url.find('{', open + 1)) {
    auto const close = url.find('}', open + 1);
    // An unclosed brace ends the scan; the rest is copied as a literal, with the brace
    // percent-encoded.
    if (close == std::string::npos) break;
    // The search resumes just past the "{", so both braces end up percent-encoded in the next
    // literal.
    if (close == open + 1) continue;  // "{}" names nothing
    addLiteral(route, std::string_view(url).substr(copied, open - copied),
               afterParameter && open > copied);
    std::string documentName = url.substr(open + 1, close - open - 1);
    std::string routerName = uniqueRouterName(routerNameOf(documentName), route.parameters);
    route.path += ":" + routerName;
    route.parameters.push_back({std::move(routerName), std::move(documentName)});
    ++route.segments.back().parameters;
    copied = close + 1;
    // Searching on from the closing brace skips any "{" inside the name just taken, so "{a{b}"
    // names "a{b".
    open = close;
    afterParameter = true;
  }
  addLiteral(route, std::string_view(url).substr(copied), afterParameter);
  return route;
}

std::string pathItemUrlToExpressUrlExp(std::string const& url) { return toExpressRoute(url).path; }

}  // namespace corvane::openapi_generator::server_express
