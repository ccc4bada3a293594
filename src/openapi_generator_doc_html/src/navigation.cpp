// The naming services of the site context: ids, URLs, files and imports. Every name derives from
// the operation, the tag or the resource, the two granularities and the locale's prefix.

#include <memory>

#include <fmt/core.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "site_names.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// Page files go under src/pages and component files under src/components. Imports name the same
// components through the @components prefix.
constexpr std::string_view kPagePathPrefix = "src/pages";
constexpr std::string_view kComponentsPathPrefix = "src/components";
constexpr std::string_view kComponentsImportPrefix = "@components";
constexpr std::string_view kPageOperationsSuffix = "operations";
constexpr std::string_view kComponentsOperationsSuffix = "operations";
constexpr std::string_view kPageGroupsSuffix = "groups";
constexpr std::string_view kComponentsOperationUsageSuffix = "operation_usage";
constexpr std::string_view kComponentsResourceSuffix = "schemas";
constexpr std::string_view kComponentsResourceUsageSuffix = "schema_usage";
constexpr std::string_view kPageResourcesSuffix = "resources";
constexpr std::string_view kSidebarSuffix = "sidebar";
constexpr std::string_view kComponentsListPartSuffix = "parts";

// Replaces each occurrence of any listed character, so "resource_a/{b}" with "/{}" and '_' becomes
// "resource_a__b_".
std::string replaceAny(std::string text, std::string_view characters, char replacement) {
  for (char& c : text) {
    if (characters.find(c) != std::string_view::npos) c = replacement;
  }
  return text;
}

// Called only after a switch meets a value outside its granularity enum.
[[noreturn]] void unknownGranularity(int line) {
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/navigation", line);
}

}  // namespace

SiteNames const& Context::names() const {
  OperationGranularity const operations = config_.operationGranularity();
  ResourceGranularity const resources = config_.resourceGranularity();
  // Rebuilt when absent (after setOpenAPI) or when either granularity changed since it was built,
  // so configuration changes take effect without a reset.
  if (names_ == nullptr || !names_->madeFor(operations, resources)) {
    names_ = std::make_unique<SiteNames>(openapi_, operations, resources);
  }
  return *names_;
}

std::string Context::operationName(openapi::OperationInfo const& info) const {
  return names().operationName(info);
}

std::string Context::operationGroupName(openapi::Tag const* tag) const {
  return names().groupName(tag);
}

std::string Context::resourceName(openapi::Schema const* schema, std::string const& name) const {
  return names().resourceName(schema, name);
}

// Fixed id of the overview section; overviewNavigationUrl always points to it on the root page.
std::string Context::overviewNavigationId() const { return "overview"; }

std::string Context::operationNavigationId(openapi::OperationInfo const& info) const {
  return names().operationNavigationId(info);
}

std::string Context::operationGroupNavigationId(openapi::Tag const* tag) const {
  // A group with the name "pets" gets the id "tag_pets".
  return fmt::format("tag_{}", operationGroupName(tag));
}

std::string Context::resourceNavigationId(openapi::Schema const* schema,
                                          std::string const& name) const {
  // Slashes and braces that a resource name may carry become underscores, so "resource_pets/{id}"
  // turns into "resource_pets__id_" and stays one anchor token.
  return replaceAny(fmt::format("resource_{}", resourceName(schema, name)), "/{}", '_');
}

std::string Context::sectionUrl(std::string const& pagePart, std::string const& id,
                                Locale const& locale) const {
  // With prefix "de", page part "/groups/pets" and id "x", the result is "/de/groups/pets#x";
  // without a prefix it is "/groups/pets#x". An empty page part gives "/de#x" or "#x".
  if (auto const prefix = localePrefix(locale)) {
    return fmt::format("/{}{}#{}", *prefix, pagePart, id);
  }
  return fmt::format("{}#{}", pagePart, id);
}

std::string Context::overviewNavigationUrl(Locale const& locale) const {
  if (auto const prefix = localePrefix(locale)) {
    // Gives "/de#overview" with a prefix and "/#overview" without one.
    return fmt::format("/{}#{}", *prefix, overviewNavigationId());
  }
  return fmt::format("/#{}", overviewNavigationId());
}

std::string Context::pageNavigationUrl(std::string const& name, Locale const& locale) const {
  std::string url;
  if (auto const prefix = localePrefix(locale)) url = "/" + *prefix;
  // "index" and "/index" map to the root, "/" or "/de/".
  if (name == "index" || name == "/index") return url + "/";
  // A name with a leading slash is not given a second one, so "groups/pets" and "/groups/pets"
  // both give "/de/groups/pets".
  if (!name.starts_with('/')) url += '/';
  return url + name;
}

std::string Context::operationPagePart(openapi::OperationInfo const& info) const {
  switch (config_.operationGranularity()) {
    case OperationGranularity::Merge:
      // The empty part points to the single root page used when both operations and resources are
      // merged.
      return config_.resourceGranularity() == ResourceGranularity::Merge ? "" : "/operations";
    case OperationGranularity::Group: {
      auto const tags = info.operation->declaredTags();
      // An operation is placed under its first declared tag; one without tags goes to
      // "/operations".
      if (tags.empty()) return "/operations";
      return fmt::format("/groups/{}", operationGroupName(tags.front()));
    }
    case OperationGranularity::Separate:
      // An operation named "getPet" gets its own page, "/operations/get-pet".
      return fmt::format("/operations/{}", toKebabCase(operationName(info)));
  }
  unknownGranularity(__LINE__);
}

std::string Context::operationNavigationUrl(openapi::OperationInfo const& info,
                                            Locale const& locale) const {
  return sectionUrl(operationPagePart(info), operationNavigationId(info), locale);
}

// Only the group granularity has group pages; the same form is given under the others.
std::string Context::operationGroupNavigationUrl(openapi::Tag const* tag,
                                                 Locale const& locale) const {
  return sectionUrl(fmt::format("/groups/{}", operationGroupName(tag)),
                    operationGroupNavigationId(tag), locale);
}

std::string Context::resourcePagePart(openapi::Schema const* schema,
                                      std::string const& name) const {
  switch (config_.resourceGranularity()) {
    case ResourceGranularity::Merge:
      // Matches resourcePageFile: an empty part when everything shares the root page, "/resources"
      // when operations have pages of their own.
      return config_.operationGranularity() == OperationGranularity::Merge ? "" : "/resources";
    case ResourceGranularity::Separate:
      return fmt::format("/resources/{}", toKebabCase(resourceName(schema, name)));
  }
  unknownGranularity(__LINE__);
}

std::string Context::resourceNavigationUrl(openapi::Schema const* schema, std::string const& name,
                                           Locale const& locale) const {
  return sectionUrl(resourcePagePart(schema, name), resourceNavigationId(schema, name), locale);
}

// Joins the base, the locale prefix, the sub-folder and the name in that order, so base
// src/components, locale "de", sub "operations" and name "getPet" with astroFile give
// "src/components/de/operations/getPet.astro".
std::string Context::composePath(std::optional<std::string_view> base,
                                 std::optional<std::string_view> sub, std::string const& name,
                                 Locale const& locale, bool astroFile) const {
  std::string path;
  if (base) path.append(*base).append("/");
  if (auto const prefix = localePrefix(locale)) path.append(*prefix).append("/");
  if (sub) path.append(*sub).append("/");
  path += name;
  if (astroFile) path += ".astro";
  return path;
}

std::string Context::pageFile(std::string const& name, Locale const& locale) const {
  // Only the locale prefix is added, so "about" under "de" gives "de/about", with neither folder
  // nor extension.
  return composePath(std::nullopt, std::nullopt, name, locale, false);
}

std::string Context::componentFile(std::string const& name, Locale const& locale) const {
  // Builds the same path as pageFile, so "Header" under "de" gives "de/Header".
  return composePath(std::nullopt, std::nullopt, name, locale, false);
}

std::string Context::operationComponentFile(openapi::OperationInfo const& info,
                                            Locale const& locale) const {
  return composePath(kComponentsPathPrefix, kComponentsOperationsSuffix, operationName(info),
                     locale, true);
}

std::string Context::operationUsageComponentFile(openapi::OperationInfo const& info,
                                                 Locale const& locale) const {
  return composePath(kComponentsPathPrefix, kComponentsOperationUsageSuffix, operationName(info),
                     locale, true);
}

std::string Context::operationGroupPageFile(openapi::Tag const* tag, Locale const& locale) const {
  return composePath(kPagePathPrefix, kPageGroupsSuffix, operationGroupName(tag), locale, true);
}

std::string Context::operationPageFile(openapi::OperationInfo const& info,
                                       Locale const& locale) const {
  switch (config_.operationGranularity()) {
    case OperationGranularity::Merge:
    case OperationGranularity::Group:
      // Under both of these granularities, the operation's page file is the root index page.
      return composePath(kPagePathPrefix, std::nullopt, "index", locale, true);
    case OperationGranularity::Separate:
      return composePath(kPagePathPrefix, kPageOperationsSuffix, toKebabCase(operationName(info)),
                         locale, true);
  }
  unknownGranularity(__LINE__);
}

std::string Context::resourceComponentFile(openapi::Schema const* schema, std::string const& name,
                                           Locale const& locale) const {
  return composePath(kComponentsPathPrefix, kComponentsResourceSuffix, resourceName(schema, name),
                     locale, true);
}

std::string Context::resourceUsageComponentFile(openapi::Schema const* schema,
                                                std::string const& name,
                                                Locale const& locale) const {
  return composePath(kComponentsPathPrefix, kComponentsResourceUsageSuffix,
                     resourceName(schema, name), locale, true);
}

std::string Context::resourcePageFile(openapi::Schema const* schema, std::string const& name,
                                      Locale const& locale) const {
  switch (config_.resourceGranularity()) {
    case ResourceGranularity::Merge: {
      // Merged resources share the root index page only when operations are merged too; otherwise
      // they get a resources page.
      bool const singlePage = config_.operationGranularity() == OperationGranularity::Merge;
      return composePath(kPagePathPrefix, std::nullopt, singlePage ? "index" : "resources", locale,
                         true);
    }
    case ResourceGranularity::Separate:
      return composePath(kPagePathPrefix, kPageResourcesSuffix,
                         toKebabCase(resourceName(schema, name)), locale, true);
  }
  unknownGranularity(__LINE__);
}

ComponentImport Context::componentImport(std::string const& name, Locale const& locale) const {
  // "Header" under "de" gives the import path "@components/de/Header.astro".
  return {name, composePath(kComponentsImportPrefix, std::nullopt, name, locale, true)};
}

ComponentImport Context::sidebarComponentImport(std::string const& name,
                                                Locale const& locale) const {
  return {name, composePath(kComponentsImportPrefix, kSidebarSuffix, name, locale, true)};
}

ComponentImport Context::operationComponentImport(openapi::OperationInfo const& info,
                                                  Locale const& locale) const {
  std::string const name = operationName(info);
  // The "Operation_" prefix keeps this import name apart from the usage and resource imports built
  // from the same name.
  return {"Operation_" + name,
          composePath(kComponentsImportPrefix, kComponentsOperationsSuffix, name, locale, true)};
}

ComponentImport Context::operationUsageComponentImport(openapi::OperationInfo const& info,
                                                       Locale const& locale) const {
  std::string const name = operationName(info);
  return {
      "OperationUsage_" + name,
      composePath(kComponentsImportPrefix, kComponentsOperationUsageSuffix, name, locale, true)};
}

ComponentImport Context::resourceComponentImport(openapi::Schema const* schema,
                                                 std::string const& name,
                                                 Locale const& locale) const {
  std::string const resource = resourceName(schema, name);
  return {"Resource_" + resource,
          composePath(kComponentsImportPrefix, kComponentsResourceSuffix, resource, locale, true)};
}

ComponentImport Context::resourceUsageComponentImport(openapi::Schema const* schema,
                                                      std::string const& name,
                                                      Locale const& locale) const {
  std::string const resource = resourceName(schema, name);
  return {
      "ResourceUsage_" + resource,
      composePath(kComponentsImportPrefix, kComponentsResourceUsageSuffix, resource, locale, true)};
}

std::string Context::listPartComponentFile(std::string const& listing, std::size_t number,
                                           Locale const& locale) const {
  // Listing "groups/pets", part 2 and locale "de" give
  // "src/components/de/parts/groups/pets_2.astro".
  return composePath(kComponentsPathPrefix, kComponentsListPartSuffix,
                     fmt::format("{}_{}", listing, number), locale, true);
}

ComponentImport Context::listPartComponentImport(std::string const& listing, std::size_t number,
                                                 Locale const& locale) const {
  // The import name carries only the number, which is unique within one listing's parts; the path
  // carries the listing's name.
  return {fmt::format("ListPart_{}", number),
          composePath(kComponentsImportPrefix, kComponentsListPartSuffix,
                      fmt::format("{}_{}", listing, number), locale, true)};
}

}  // namespace corvane::openapi_generator::doc_html
