/*
 * Builds the URLs that schema compilation uses to name and find subschemas: references resolved
 * against a base, and fragments set or extended as JSON pointers. All resolution goes through
 * uri::resolve. Every result that gets a non-empty fragment is re-normalized with uri::normalize,
 * so texts naming one location compare equal.
 */
#include "corvane/jv_schema/utils.h"

#include "corvane/foundation/escape.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv_schema/context.h"
#include "uri.h"

namespace corvane::jv::schema {
namespace {

// The URL without its fragment, and the fragment without its "#" (empty when there is none).
std::pair<std::string_view, std::string_view> splitFragment(std::string const& url) {
  // Splits at the first "#"; both views point into url and are valid only as long as it is.
  std::size_t const hash = url.find('#');
  if (hash == std::string::npos) return {url, {}};
  return {std::string_view(url).substr(0, hash), std::string_view(url).substr(hash + 1)};
}

}  // namespace

std::string const& defaultBaseUrl() {
  // Reserved top-level domain: it can never name a real schema.
  static std::string const kDefault = "https://corvane.invalid/";
  return kDefault;
}

// Unlike resolveReference, this does not pass the text through urlDecode first.
std::string resolveUrl(std::string_view url, std::string const& base) {
  return uri::resolve(url, base);
}

// The reference goes through urlDecode before resolution, and uri::resolve then re-encodes
// whatever bytes a URI may not hold.
std::string resolveReference(std::string_view reference, std::string const& base) {
  return uri::resolve(urlDecode(reference), base);
}

// context must be non-null. A fragment-only reference always uses the current base, even with
// ownBase. Any other reference with ownBase uses previousBaseUrl(), the base in force before the
// current one.
std::string resolveReference(std::string_view reference, SchemaContext const* context,
                             bool ownBase) {
  // An empty reference does not take this branch and follows ownBase like any relative one.
  if (!reference.empty() && reference.front() == '#')
    return resolveReference(reference, context->currentBaseUrl());
  if (ownBase) return resolveReference(reference, context->previousBaseUrl());
  return resolveReference(reference, context->currentBaseUrl());
}

// An anchor fragment such as "#foo" leaves base untouched. A pointer fragment, or none, is
// replaced by path rather than extended: "a.json#/x" with path "/y" gives "a.json#/y".
std::string combineUrl(std::string const& base, jv::JVPointer const& path) {
  auto const [withoutFragment, fragment] = splitFragment(base);
  if (!fragment.empty() && fragment.front() != '/') return base;
  // An empty path gives the URL without any "#" and without normalizing it.
  if (path.empty()) return std::string(withoutFragment);
  std::string url(withoutFragment);
  url += '#';
  url += path.string();
  return uri::normalize(url);
}

// A leading "#" on fragment is optional. An empty fragment, or a lone "#", gives the bare URL;
// otherwise it replaces any fragment base had.
std::string combineUrl(std::string const& base, std::string const& fragment) {
  auto const withoutFragment = splitFragment(base).first;
  std::string_view text = fragment;
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.empty()) return std::string(withoutFragment);
  std::string url(withoutFragment);
  url += '#';
  url += text;
  return uri::normalize(url);
}

// Extends the fragment as a pointer: "a.json#/definitions" plus "b" gives "a.json#/definitions/b".
std::string appendFragmentSegment(std::string const& url, std::string const& segment) {
  jv::JVPointer pointer;
  pointer.assign(std::string(splitFragment(url).second));
  pointer.append(segment);
  return combineUrl(std::string(splitFragment(url).first), pointer);
}

}  // namespace corvane::jv::schema
