/*
 * String helpers shared by the path rules, plus two lookups on the document tree.
 * blankPlaceholders, collapseSlashes and lowerOutsidePlaceholders each make a single pass over the
 * bytes. normalizeUrl and wellFormedUrl chain them after prefixing a slash. pathTemplateOf and
 * removePathParameters link path items to their URLs and to their declared path parameters.
 */
#include "rules/path_urls.h"

#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"

namespace corvane::openapi_lint {

namespace {

void dropFinalSlash(std::string& url) {
  if (!url.empty() && url.back() == '/') url.pop_back();
}

}  // namespace

std::string blankPlaceholders(std::string const& url) {
  std::string result;
  result.reserve(url.size());
  std::size_t position = 0;
  while (position < url.size()) {
    std::size_t const open = url.find('{', position);
    // Stops at the first "{" that has no later "}" and copies the rest unchanged; for example,
    // "a/{x}/{y" becomes "a/{}/{y".
    std::size_t const close = open == std::string::npos ? open : url.find('}', open + 1);
    if (close == std::string::npos) break;
    result.append(url, position, open - position);
    result += "{}";
    position = close + 1;
  }
  if (position < url.size()) result.append(url, position, std::string::npos);
  return result;
}

std::string collapseSlashes(std::string const& url) {
  std::string result;
  result.reserve(url.size());
  for (char const byte : url) {
    // Compares with the output rather than the input, so "a///b" keeps only its first slash and
    // becomes "a/b".
    if (byte == '/' && !result.empty() && result.back() == '/') continue;
    result += byte;
  }
  return result;
}

std::string lowerOutsidePlaceholders(std::string const& url) {
  std::string result = url;
  bool inPlaceholder = false;
  for (char& byte : result) {
    if (inPlaceholder) {
      inPlaceholder = byte != '}';
    } else if (byte == '{') {
      // A brace that never closes starts no placeholder: what follows is lowered too.
      inPlaceholder =
          url.find('}', static_cast<std::size_t>(&byte - result.data())) != std::string::npos;
    } else if (byte >= 'A' && byte <= 'Z') {
      byte = static_cast<char>(byte - 'A' + 'a');
    }
  }
  return result;
}

std::string normalizeUrl(std::string const& url) {
  std::string result = collapseSlashes("/" + blankPlaceholders(url));
  dropFinalSlash(result);
  return result;
}

std::string wellFormedUrl(std::string const& url) {
  std::string result = collapseSlashes("/" + url);
  // Without this check the root "/" would be emptied; normalizeUrl has no such exception and maps
  // "/" to the empty string.
  if (result != "/") dropFinalSlash(result);
  return lowerOutsidePlaceholders(result);
}

std::optional<std::string> pathTemplateOf(openapi::PathItem const* pathItem) {
  openapi::Node const* const parent = pathItem->parent();
  if (parent == nullptr || parent->nodeType() != openapi::NodeType::Paths) return std::nullopt;
  auto const& urls = static_cast<openapi::Paths const*>(parent)->itemUrls();
  // The item is looked up by address in the map, so only the very instance that "paths" holds is
  // found.
  auto const found = urls.find(pathItem);
  if (found == urls.end()) return std::nullopt;
  return found->second;
}

void removePathParameters(std::vector<std::unique_ptr<openapi::Node>> const& parameters,
                          std::set<std::string>& names) {
  for (auto const& entry : parameters) {
    auto const* const parameter = entry->resolveNodeAs<openapi::Parameter>();
    // Parameters of other locations leave the names untouched; erasing a name that is absent does
    // nothing, so duplicate declarations cause no harm.
    if (parameter != nullptr && parameter->location() == openapi::Parameter::Location::path) {
      names.erase(parameter->name());
    }
  }
}

}  // namespace corvane::openapi_lint
