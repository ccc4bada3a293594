/*
 * Classifies a JSON Pointer text into an OpenAPI object kind. It peels off the last one or two
 * tokens and asks predicates about the parent, and those predicates recurse up the pointer. Splits
 * are views into the caller's text, so classifying allocates nothing. configKeyForPointer first
 * runs a cheap filter that turns away most deep pointers, then asks a fixed table of predicates in
 * order. rsplit, rsplit2 and jpointerToConfigKey wrap the view functions with owning strings.
 */
#include "utils.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "corvane/openapi/operation_method.h"

namespace corvane::openapi_format {

namespace {

// Both views point into the split text, except the literal "/" parent, so a Split is valid only
// while that text lives.
struct Split {
  std::string_view parent;
  std::string_view tail;
};

// The split functions on views: the classifier runs once per written object, so the predicates
// compare slices of the pointer instead of building strings.
Split splitLast(std::string_view pointer) {
  // The bare "/" is kept whole as the tail with an empty parent.
  if (pointer == "/") return {std::string_view(), pointer};
  std::size_t const last = pointer.rfind('/');
  // Text without any "/", the root's empty pointer included, gives an empty parent.
  if (last == std::string_view::npos) return {std::string_view(), pointer};
  // A top-level member such as "/info" gives ("/", "info"), so predicates can compare the parent
  // to "/".
  if (last == 0) return {"/", pointer.substr(1)};
  // E.g. "/info/contact" gives ("/info", "contact").
  return {pointer.substr(0, last), pointer.substr(last + 1)};
}

Split splitLastTwo(std::string_view pointer) {
  if (pointer == "/") return {std::string_view(), pointer};
  std::size_t const last = pointer.rfind('/');
  // Fewer than two tokens, e.g. "/info", cannot supply a two-token tail, so the whole text comes
  // back as the tail.
  if (last == std::string_view::npos || last == 0) return {std::string_view(), pointer};
  // Searching from last - 1 skips the slash just found; last is at least 1 here, so this cannot
  // underflow.
  std::size_t const before = pointer.rfind('/', last - 1);
  if (before == std::string_view::npos) return {std::string_view(), pointer};
  // E.g. "/servers/0": last is 8 and before is 0, giving ("/", "servers/0").
  if (before == 0) return {"/", pointer.substr(1)};
  // E.g. "/info/x/y" gives ("/info", "x/y").
  return {pointer.substr(0, before), pointer.substr(before + 1)};
}

// Both texts split at "/" must have as many segments, each pattern segment "*" (any one segment,
// the empty one included) or equal to the text's.
bool matchesPattern(std::string_view text, std::string_view pattern) {
  while (true) {
    std::size_t const textEnd = text.find('/');
    std::size_t const patternEnd = pattern.find('/');
    std::string_view const segment = text.substr(0, textEnd);
    std::string_view const wanted = pattern.substr(0, patternEnd);
    // Each round compares one segment; the leading "/" of both texts makes their first segments
    // empty and equal.
    if (wanted != "*" && wanted != segment) return false;
    if (textEnd == std::string_view::npos || patternEnd == std::string_view::npos) {
      return textEnd == patternEnd;
    }
    text.remove_prefix(textEnd + 1);
    pattern.remove_prefix(patternEnd + 1);
  }
}

// "tail/*" for a two-token tail whose first token is `name`.
bool isNamedEntry(std::string_view tail, std::string_view name) {
  // E.g. with "servers": "servers/0" passes, "servers/" passes with an empty key, and "servers",
  // "serversX/0" and "servers/0/url" fail.
  return tail.size() > name.size() && tail.substr(0, name.size()) == name &&
         tail[name.size()] == '/' && tail.find('/', name.size() + 1) == std::string_view::npos;
}

using Predicate = bool (*)(std::string_view);

// One classifier table entry; kind points at a string literal, so views of it outlive any call.
struct Row {
  Predicate accepts;
  char const* kind;
};

}  // namespace

std::pair<std::string, std::string> rsplit(std::string const& pointer) {
  // The views point into pointer, so they are copied into owning strings before returning.
  Split const split = splitLast(pointer);
  return {std::string(split.parent), std::string(split.tail)};
}

std::pair<std::string, std::string> rsplit2(std::string const& pointer) {
  Split const split = splitLastTwo(pointer);
  return {std::string(split.parent), std::string(split.tail)};
}

// The document root is the empty pointer, not "/".
bool isOpenAPIPtr(std::string_view pointer) { return pointer.empty(); }

bool isInfoPtr(std::string_view pointer) { return pointer == "/info"; }

bool isContactPtr(std::string_view pointer) { return pointer == "/info/contact"; }

bool isLicensePtr(std::string_view pointer) { return pointer == "/info/license"; }

bool isServerPtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  if (!isNamedEntry(split.tail, "servers")) return false;
  // Servers lists sit at the root, in an operation or in a path item; e.g. "/paths/~1a/servers/0"
  // has the parent "/paths/~1a".
  return split.parent == "/" || isOperationPtr(split.parent) || isPathItemPtr(split.parent);
}

bool isServerVariablePtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  // E.g. "/servers/0/variables/port": the tail is "variables/port", and the parent "/servers/0"
  // must itself be a server.
  return isNamedEntry(split.tail, "variables") && isServerPtr(split.parent);
}

bool isPathItemPtr(std::string_view pointer) {
  // A "*" matches exactly one token, so a callback path item sits two tokens below
  // "/components/callbacks".
  static constexpr std::array<std::string_view, 4> pathItemPaths{
      "/paths/*", "/webhooks/*", "/components/pathItems/*", "/components/callbacks/*/*"};
  for (std::string_view const pattern : pathItemPaths) {
    if (matchesPattern(pointer, pattern)) return true;
  }
  return false;
}

bool isOperationPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  // E.g. "/paths/~1a/get": the tail must be a name that isValidOperationMethod accepts, and the
  // parent must be a path item.
  return openapi::isValidOperationMethod(split.tail) && isPathItemPtr(split.parent);
}

bool isComponentsPtr(std::string_view pointer) { return pointer == "/components"; }

bool isExternalDocumentationPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  if (split.tail != "externalDocs") return false;
  // A parent of "/" means the root's own "/externalDocs"; operations and tags hold one too.
  return split.parent == "/" || isOperationPtr(split.parent) || isTagPtr(split.parent);
}

bool isParameterPtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  // Components, path items and operations hold parameters; e.g. "/components/parameters/limit"
  // splits into ("/components", "parameters/limit").
  if (!isNamedEntry(split.tail, "parameters")) return false;
  return split.parent == "/components" || isPathItemPtr(split.parent) ||
         isOperationPtr(split.parent);
}

bool isRequestBodyPtr(std::string_view pointer) {
  Split const last = splitLast(pointer);
  // An operation's single requestBody is matched by one token, the components map by two.
  if (last.tail == "requestBody" && isOperationPtr(last.parent)) return true;
  Split const lastTwo = splitLastTwo(pointer);
  return isNamedEntry(lastTwo.tail, "requestBodies") && lastTwo.parent == "/components";
}

bool isMediaTypePtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  // A media type is a key of content under a request body, a parameter or a response.
  if (!isNamedEntry(split.tail, "content")) return false;
  return isRequestBodyPtr(split.parent) || isParameterPtr(split.parent) ||
         isResponsePtr(split.parent);
}

bool isResponsesPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  if (split.tail != "responses") return false;
  // Besides an operation's responses, "/components/responses" also counts, so its members are
  // classified as responses as well.
  return isOperationPtr(split.parent) || split.parent == "/components";
}

// Any member of a responses object, e.g. "/paths/~1a/get/responses/200" or
// "/components/responses/NotFound".
bool isResponsePtr(std::string_view pointer) { return isResponsesPtr(splitLast(pointer).parent); }

bool isTagPtr(std::string_view pointer) { return matchesPattern(pointer, "/tags/*"); }

bool isEncodingPtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  // E.g. ".../content/application~1json/encoding/file", where the media type key keeps its escaped
  // form.
  return isNamedEntry(split.tail, "encoding") && isMediaTypePtr(split.parent);
}

bool isExamplePtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  if (!isNamedEntry(split.tail, "examples")) return false;
  return split.parent == "/components" || isParameterPtr(split.parent) ||
         isMediaTypePtr(split.parent);
}

bool isLinkPtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  if (!isNamedEntry(split.tail, "links")) return false;
  return split.parent == "/components" || isResponsePtr(split.parent);
}

bool isHeaderPtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  if (!isNamedEntry(split.tail, "headers")) return false;
  return split.parent == "/components" || isResponsePtr(split.parent) ||
         isEncodingPtr(split.parent) || isParameterPtr(split.parent);
}

bool isReferencePtr(std::string_view /*pointer*/) { return false; }

bool isSchemaPtr(std::string_view pointer) {
  Split const lastTwo = splitLastTwo(pointer);
  // Only named component schemas and the schema of a parameter or media type are classified;
  // nested schemas such as ".../properties/name" are not.
  if (isNamedEntry(lastTwo.tail, "schemas") && lastTwo.parent == "/components") return true;
  Split const last = splitLast(pointer);
  return last.tail == "schema" && (isParameterPtr(last.parent) || isMediaTypePtr(last.parent));
}

bool isDiscriminatorPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  return split.tail == "discriminator" && isSchemaPtr(split.parent);
}

bool isXmlPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  return split.tail == "xml" && isSchemaPtr(split.parent);
}

bool isSecuritySchemePtr(std::string_view pointer) {
  Split const split = splitLastTwo(pointer);
  return isNamedEntry(split.tail, "securitySchemes") && split.parent == "/components";
}

bool isOAuthFlowsPtr(std::string_view pointer) {
  Split const split = splitLast(pointer);
  return split.tail == "flows" && isSecuritySchemePtr(split.parent);
}

namespace {

bool isOneOf(std::string_view token, std::initializer_list<std::string_view> words) {
  for (std::string_view const word : words) {
    if (token == word) return true;
  }
  return false;
}

// A necessary condition for any row to accept, cheap enough to run for every object of a big
// document, most of which (nested schemas, examples) no row accepts. Pointers of up to four tokens
// always go to the table; every longer pointer that a row accepts ends in one of the fixed last
// tokens below, or has one of the map names below as its second-to-last token.
bool mayBeClassified(std::string_view pointer) {
  // E.g. "/components/schemas/Pet/properties/name" has five slashes, the last token "name" and the
  // second-to-last "properties", so it is turned away here without asking any row.
  if (std::count(pointer.begin(), pointer.end(), '/') <= 4) return true;
  Split const last = splitLast(pointer);
  // E.g. "/paths/~1a/get/responses/200" ends in "200", but its second-to-last token is
  // "responses", so it passes on to the table.
  return isOneOf(last.tail, {"externalDocs", "requestBody", "responses", "schema", "discriminator",
                             "xml", "xml", "flows", "get", "put", "post", "delete", "options",
                             "head", "patch", "trace"}) ||
         isOneOf(splitLast(last.parent).tail,
                 {"servers", "variables", "parameters", "requestBodies", "content", "encoding",
                  "examples", "links", "headers", "schemas", "securitySchemes", "responses"});
}

}  // namespace

std::string_view configKeyForPointer(std::string_view pointer) {
  // The root "" has no slash and passes the filter, then the first row gives "openapi".
  if (!mayBeClassified(pointer)) return {};
  // Asked in this order; the first row that accepts decides.
  static constexpr std::array<Row, 26> possible{{
      {isOpenAPIPtr, "openapi"},
      {isInfoPtr, "info"},
      {isContactPtr, "contact"},
      {isLicensePtr, "license"},
      {isServerPtr, "server"},
      {isServerVariablePtr, "serverVariable"},
      {isPathItemPtr, "pathItem"},
      {isOperationPtr, "operation"},
      {isComponentsPtr, "components"},
      {isExternalDocumentationPtr, "externalDocumentation"},
      {isParameterPtr, "parameter"},
      {isRequestBodyPtr, "requestBody"},
      {isMediaTypePtr, "mediaType"},
      {isResponsesPtr, "responses"},
      {isResponsePtr, "response"},
      {isTagPtr, "tag"},
      {isEncodingPtr, "encoding"},
      {isExamplePtr, "example"},
      {isLinkPtr, "link"},
      {isHeaderPtr, "header"},
      {isReferencePtr, "reference"},
      {isSchemaPtr, "schema"},
      {isDiscriminatorPtr, "discriminator"},
      {isXmlPtr, "xml"},
      {isSecuritySchemePtr, "securityScheme"},
      {isOAuthFlowsPtr, "oauthFlows"},
  }};
  // The returned view is of the row's literal and so stays valid for the program's lifetime; when
  // no row accepts, the result is an empty view.
  for (Row const& row : possible) {
    if (row.accepts(pointer)) return row.kind;
  }
  return {};
}

std::string jpointerToConfigKey(std::string const& pointer) {
  // Copies the static kind into a string; an unclassified pointer gives the empty string.
  return std::string(configKeyForPointer(pointer));
}

}  // namespace corvane::openapi_format
