/*
 * Gives each operation, tag group and component schema of an OpenAPI document one name at
 * construction, and answers later lookups from the maps built then. Each name starts from a source
 * text (the operationId or the path and method, the tag name, the component name or the schema's
 * title) and a mapped form cut down to identifier characters. UniqueNames.assign receives both,
 * and its result is what gets stored. A lookup for something not met at construction gets its
 * mapped form computed afresh, through nonEmpty where that form could come out empty.
 */
#include "site_names.h"

#include <optional>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator/unique_names.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// Swaps byte for byte, so the length never changes and bytes not listed in characters pass through
// untouched.
std::string replaceAny(std::string text, std::string_view characters, char replacement) {
  for (char& c : text) {
    if (characters.find(c) != std::string_view::npos) c = replacement;
  }
  return text;
}

// Names become JavaScript identifiers and file names: anything but ASCII letters, digits and "_"
// would break an import or make two spellings of one file.
std::string identifierCharactersOnly(std::string text) {
  // Works per byte, so each byte of a multi-byte UTF-8 character becomes its own '_': a two-byte
  // "é" gives "__". The result is empty only when the input is.
  for (char& c : text) {
    bool const letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool const digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_') c = '_';
  }
  return text;
}

std::string methodKey(openapi::OperationInfo const& info) {
  return openapi::operationMethodToString(info.method);
}

// What an operation's name is made from: its operationId, else its path and method.
std::string operationSource(openapi::OperationInfo const& info) {
  // Without an operationId, path "/pets/{id}" with method text M gives "/pets/{id}_M".
  auto const& operationId = info.operation->operationId();
  return operationId ? *operationId : fmt::format("{}_{}", info.path, methodKey(info));
}

std::string mappedOperationName(openapi::OperationInfo const& info) {
  std::string const source = operationSource(info);
  // Only an operationId goes through PascalCase; the path-and-method form keeps its case, so
  // "/pets/{id}_M" ends as "_pets__id__M" after the next line.
  std::string const name = info.operation->operationId() ? toPascalCase(source) : source;
  return identifierCharactersOnly(replaceAny(name, "/{}", '_'));
}

std::string mappedOperationNavigationId(openapi::OperationInfo const& info) {
  // "/pets/{id}" with method text M gives "operation__pets__id__M". No identifierCharactersOnly
  // here, so characters such as '-' or '.' in a path stay in the anchor.
  return replaceAny(fmt::format("operation_{}/{}", info.path, methodKey(info)), "/{}", '_');
}

// The component name, else the schema's title.
std::string resourceSource(openapi::Schema const* schema, std::string const& name) {
  // The title is used only when the component name is empty and the schema has a title.
  if (name.empty() && schema != nullptr && schema->title()) return *schema->title();
  return name;
}

std::string mappedResourceName(std::string const& source) {
  // '/', ' ' and '.' are replaced before the case conversion, and any other non-identifier byte
  // after it.
  return identifierCharactersOnly(toPascalCase(replaceAny(source, "/ .", '_')));
}

std::string nonEmpty(std::string const& source, std::string mapped) {
  // Used only on the fallback paths: an empty mapped form, from an empty source, is replaced by
  // hexName of the source.
  return mapped.empty() ? hexName(source) : mapped;
}

// Every name becomes a file name, a page's or a component's, or an anchor beside others in one
// page: they stay apart ignoring letter case too.
constexpr UniqueNames::Use kFileNames = UniqueNames::Use::FileNames;

// Separate pages are named by the kebab-case form, which must be distinct as well.
UniqueNames namesWithPages(bool separatePages) {
  // The kebab-case projection is added only when each thing gets its own page, since only then is
  // that form a file name too.
  if (!separatePages) return UniqueNames({}, kFileNames);
  return UniqueNames({[](std::string const& name) { return toKebabCase(name); }}, kFileNames);
}

}  // namespace

SiteNames::SiteNames(openapi::OpenAPI const* document, OperationGranularity operations,
                     ResourceGranularity resources)
    : operations_(operations), resources_(resources) {
  // With no document all three maps stay empty, so every lookup takes its fallback.
  if (document == nullptr) return;
  // Each step uses its own UniqueNames, so names are kept apart only within one kind: a tag group
  // and a resource may end up with the same name.
  nameOperations(document);
  nameGroups(document);
  nameResources(document);
}

void SiteNames::nameOperations(openapi::OpenAPI const* document) {
  UniqueNames names = namesWithPages(operations_ == OperationGranularity::Separate);
  // Anchors are made distinct from one another apart from the names, with the path alone as their
  // source.
  UniqueNames anchors({}, kFileNames);
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    // Both assign calls run before try_emplace, so if the iterator yields an Operation pointer a
    // second time its names are still assigned, but the first entry stays in the map.
    operationNames_.try_emplace(
        info.operation,
        OperationNames{names.assign(operationSource(info), mappedOperationName(info)),
                       anchors.assign(info.path, mappedOperationNavigationId(info))});
  }
}

void SiteNames::nameGroups(openapi::OpenAPI const* document) {
  UniqueNames names({}, kFileNames);
  for (auto const& tag : document->tags()) {
    // Keyed by the Tag pointer, so a lookup must pass the document's own Tag object.
    groupNames_.try_emplace(tag.get(), names.assign(tag->name(), toSnakeCase(tag->name())));
  }
}

void SiteNames::nameResources(openapi::OpenAPI const* document) {
  // A document without components leaves resourceNames_ empty.
  if (document->components() == nullptr) return;
  UniqueNames names = namesWithPages(resources_ == ResourceGranularity::Separate);
  for (auto const& [name, schema] : document->components()->schemas()) {
    std::string const source = resourceSource(schema.get(), name);
    // Stored under the component name, not the source, because resourceName looks up by that name.
    resourceNames_.try_emplace(name, names.assign(source, mappedResourceName(source)));
  }
}

std::string SiteNames::operationName(openapi::OperationInfo const& info) const {
  auto const found = operationNames_.find(info.operation);
  if (found != operationNames_.end()) return found->second.name;
  // The fallback is not passed to UniqueNames, so nothing keeps it apart from the names assigned
  // at construction.
  return nonEmpty(operationSource(info), mappedOperationName(info));
}

std::string SiteNames::operationNavigationId(openapi::OperationInfo const& info) const {
  auto const found = operationNames_.find(info.operation);
  if (found != operationNames_.end()) return found->second.navigationId;
  // No nonEmpty is needed here: the "operation_" prefix keeps the result from being empty.
  return mappedOperationNavigationId(info);
}

std::string SiteNames::groupName(openapi::Tag const* tag) const {
  auto const found = groupNames_.find(tag);
  if (found != groupNames_.end()) return found->second;
  return nonEmpty(tag->name(), toSnakeCase(tag->name()));
}

std::string SiteNames::resourceName(openapi::Schema const* schema, std::string const& name) const {
  // Only the name is used for the lookup; the schema matters only to the fallback's source.
  auto const found = resourceNames_.find(name);
  if (found != resourceNames_.end()) return found->second;
  std::string const source = resourceSource(schema, name);
  return nonEmpty(source, mappedResourceName(source));
}

}  // namespace corvane::openapi_generator::doc_html
