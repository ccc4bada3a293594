/*
 * Fills a Configuration from the generator's JSON configuration (jv::JV), on top of the defaults
 * the constructor sets. fromJV runs one reader per area in a fixed order, and the sidebar and i18n
 * readers run only when their objects are present. Bad values throw ConfigError naming the
 * offending node, and runtime_errors from helpers are reworded as ConfigErrors about the node
 * being read. Free functions turn strings into the configuration's enums and sidebar items, each a
 * linear match against a small table.
 */
#include "corvane/openapi_generator_doc_html/configuration.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/validators.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/config_values.h"
#include "corvane/openapi_generator/schema_copy.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// requestCodeExamples_ holds one flag per RequestBodyExampleVariant, indexed by the enumerator's
// value; .at throws std::out_of_range for a variant at or past this count.
constexpr std::size_t kRequestBodyExampleVariantCount = 2;

// The files of the template package that the site's templates import, by the name they use.
constexpr std::array<std::pair<char const*, char const*>, 41> kDefaultTemplateImports = {{
    {"astroConfig", "astro.config.mjs"},
    {"CodeBlock", "src/components/code/CodeBlock.astro"},
    {"Layout", "src/layouts/Layout.astro"},
    {"Header", "src/components/Header.astro"},
    {"Group", "src/components/Group.astro"},
    {"Operation", "src/components/Operation.astro"},
    {"Resource", "src/components/Resource.astro"},
    {"ExternalLink", "src/components/ExternalLink.astro"},
    {"SearchForm", "src/components/search/SearchForm.astro"},
    {"SearchResults", "src/components/search/SearchResults.astro"},
    {"SearchEntry", "src/components/search/SearchEntry.astro"},
    {"SecurityRequirements", "src/components/operation/SecurityRequirements.astro"},
    {"SecurityRequirement", "src/components/operation/SecurityRequirement.astro"},
    {"Parameter", "src/components/operation/Parameter.astro"},
    {"RequestBody", "src/components/operation/RequestBody.astro"},
    {"Response", "src/components/operation/Response.astro"},
    {"Responses", "src/components/operation/Responses.astro"},
    {"OperationUsageList", "src/components/operation/UsageList.astro"},
    {"OperationUsageEntry", "src/components/operation/UsageEntry.astro"},
    {"RequestExample", "src/components/operation/RequestExample.astro"},
    {"RequestExamples", "src/components/operation/RequestExamples.astro"},
    {"ResponseExamples", "src/components/operation/ResponseExamples.astro"},
    {"ResponseSchemas", "src/components/operation/ResponseSchemas.astro"},
    {"Property", "src/components/schema/Property.astro"},
    {"ResourceUsageList", "src/components/schema/UsageList.astro"},
    {"ResourceUsageEntry", "src/components/schema/UsageEntry.astro"},
    {"Sidebar", "src/components/Sidebar.astro"},
    {"OverviewItem", "src/components/sidebar/OverviewItem.astro"},
    {"OperationItem", "src/components/sidebar/OperationItem.astro"},
    {"OperationItemGroup", "src/components/sidebar/OperationItemGroup.astro"},
    {"OperationsWrapper", "src/components/sidebar/OperationsWrapper.astro"},
    {"ResourceItem", "src/components/sidebar/ResourceItem.astro"},
    {"ResourcesWrapper", "src/components/sidebar/ResourcesWrapper.astro"},
    {"CustomItem", "src/components/sidebar/CustomItem.astro"},
    {"CustomItemGroup", "src/components/sidebar/CustomItemGroup.astro"},
    {"Overview", "src/components/Overview.astro"},
    {"Contact", "src/components/overview/Contact.astro"},
    {"License", "src/components/overview/License.astro"},
    {"Server", "src/components/overview/Server.astro"},
    {"Tag", "src/components/overview/Tag.astro"},
    {"SecurityScheme", "src/components/overview/SecurityScheme.astro"},
}};

// A non-string value and a string found in no entry both throw the same ConfigError at the value;
// `value` is dereferenced, so it must not be null.
template <typename Enum, std::size_t N>
Enum parseEnum(jv::JV const* value, std::array<std::pair<std::string_view, Enum>, N> const& table,
               char const* message) {
  if (value->isString()) {
    for (auto const& [text, enumerator] : table) {
      if (value->stringValue() == text) return enumerator;
    }
  }
  throw ConfigError(message, value);
}

// A missing key leaves the setting as it was; the setter is called through the member pointer on
// `configuration`.
void readBoolean(jv::JV const* object, char const* key, void (Configuration::*set)(bool),
                 Configuration& configuration) {
  if (auto const value = optionalBoolean(object, key)) (configuration.*set)(*value);
}

// The directory is written unquoted into the JavaScript strings of tailwind.config.cjs, which the
// site's build runs: a character that could end the string is refused.
bool fitsInAScriptString(std::string_view text) {
  // Bytes from 0x20 up pass, including DEL and the bytes of non-ASCII UTF-8 text.
  return std::none_of(text.begin(), text.end(), [](char c) {
    return c == '\'' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
  });
}

// Runs `read` and words whatever it throws as a ConfigError about `node`.
template <typename Read>
auto blaming(jv::JV const* node, Read&& read) {
  // A ConfigError is rethrown as it is so it keeps its own, more precise node; exceptions that are
  // not runtime_errors pass through unchanged.
  try {
    return read();
  } catch (ConfigError const&) {
    throw;
  } catch (std::runtime_error const& error) {
    throw ConfigError(error.what(), node);
  }
}

}  // namespace

// By default the sidebar shows the three predefined items in order, every request code variant is
// on, and the template imports come from kDefaultTemplateImports.
Configuration::Configuration()
    : packageName_("@brenholt/api-html-doc"),
      packageVersion_("0.1.0"),
      templatePackageName_("@brenholt/corvane-doc-html-template"),
      templatePackageSpec_("^0.1.0"),
      templatePackageDir_("@brenholt/corvane-doc-html-template"),
      sidebarItems_{PredefinedSidebarItem::Overview, PredefinedSidebarItem::Operations,
                    PredefinedSidebarItem::Resources},
      requestCodeExamples_(kRequestBodyExampleVariantCount, true) {
  for (auto const& [name, path] : kDefaultTemplateImports) templateImports_.emplace(name, path);
}

// readSidebar and readI18n run only for objects; request_code_examples is passed on whatever its
// type, and readRequestCodeExamples refuses what is neither array nor boolean.
void Configuration::fromJV(jv::JV const* config) {
  readHtml(config);
  readPages(config);
  readOpenAPISchema(config);
  readTemplate(config);
  if (jv::JV const* sidebar = optionalObject(config, "sidebar")) readSidebar(sidebar);
  if (jv::JV const* i18n = optionalObject(config, "i18n")) readI18n(i18n);
  if (jv::JV const* examples = config->property("request_code_examples")) {
    readRequestCodeExamples(examples);
  }
  readExamples(config);
}

// The title prefix is assigned unconditionally, so a missing key overwrites any value set before;
// without html_meta the meta fields are left untouched.
void Configuration::readHtml(jv::JV const* config) {
  htmlTitlePrefix_ = optionalString(config, "html_title_prefix");
  jv::JV const* meta = optionalObject(config, "html_meta");
  if (meta == nullptr) return;
  htmlMetaAuthor_ = optionalString(meta, "author");
  htmlMetaDescription_ = optionalString(meta, "description");
  htmlMetaGenerator_ = optionalString(meta, "generator");
  htmlMetaKeywords_ = optionalString(meta, "keywords");
}

void Configuration::readPages(jv::JV const* config) {
  readBoolean(config, "pages", &Configuration::setGeneratePages, *this);
  // The granularities change only when their keys hold strings; an unknown string throws through
  // parseEnum.
  if (jv::JV const* value = optionalStringValue(config, "operations")) {
    operationGranularity_ = parseOperationGranularity(value);
  }
  if (jv::JV const* value = optionalStringValue(config, "resources")) {
    resourceGranularity_ = parseResourceGranularity(value);
  }
  readBoolean(config, "search", &Configuration::setGenerateSearchPage, *this);
  readBoolean(config, "changelog", &Configuration::setGenerateChangelogPage, *this);
}

void Configuration::readOpenAPISchema(jv::JV const* config) {
  if (auto copy = readSchemaCopy(config)) copyOpenAPISchema_ = std::move(*copy);
}

void Configuration::readTemplate(jv::JV const* config) {
  jv::JV const* settings = optionalObject(config, "template");
  if (settings == nullptr) return;
  if (jv::JV const* package = optionalStringValue(settings, "package")) {
    // The name is also used as the directory, so one check covers both.
    if (!fitsInAScriptString(package->stringValue())) {
      throw ConfigError(
          "template package must not contain quotes, backslashes or control characters", package);
    }
    templatePackageName_ = package->stringValue();
    templatePackageDir_ = package->stringValue();
  }
  // The version changes only the dependency spec, never the name or directory.
  if (auto const version = optionalString(settings, "version")) templatePackageSpec_ = *version;
}

void Configuration::readSidebar(jv::JV const* sidebar) {
  if (jv::JV const* items = optionalArray(sidebar, "items")) {
    // A given items array replaces the whole default list, so the predefined items must be listed
    // again; a duplicate predefined item throws from addSidebarItem, reworded at that element.
    sidebarItems_.clear();
    for (jv::JV const* element : items->arrayValue()) {
      blaming(element, [&] { addSidebarItem(sidebarItemFromJV(element)); });
    }
  }
  try {
    // Runs even without an items array; the error is blamed on the sidebar object, not on a single
    // item.
    checkPredefinedSidebarItemsPresent();
  } catch (std::runtime_error const& error) {
    throw ConfigError(error.what(), sidebar);
  }
  if (jv::JV const* layout = optionalStringValue(sidebar, "operation_item_layout")) {
    sidebarOperationItemLayout_ = parseSidebarOperationItemLayout(layout);
  }
}

void Configuration::readI18n(jv::JV const* i18n) {
  // Both are reset even if i18n names neither key, so an empty i18n object leaves no locales and
  // no default.
  locales_.clear();
  defaultLocale_.reset();
  if (jv::JV const* locales = optionalArray(i18n, "locales")) {
    if (locales->arrayValue().empty()) throw ConfigError("Locales array cannot be empty", locales);
    for (jv::JV const* element : locales->arrayValue()) {
      if (!element->isString()) throw ConfigError("Locale must be a string", element);
      if (!isValidLanguage(element->stringValue())) {
        throw ConfigError("Not a valid ISO 639-1 language code", element);
      }
      // A repeated locale is dropped silently by addLocale, keeping its first position.
      addLocale(std::string(element->stringValue()));
    }
  }
  if (jv::JV const* value = optionalStringValue(i18n, "default_locale")) {
    if (!hasLocale(value->stringValue())) {
      throw ConfigError("Value of the default_locale is not in the locales array", value);
    }
    defaultLocale_ = value->stringValue();
  } else if (!locales_.empty()) {
    // Without an explicit default, the first listed locale becomes the default.
    defaultLocale_ = locales_.front();
  }
  if (auto const prefix = optionalBoolean(i18n, "prefix_default_locale")) {
    // The message's spelling is matched by users' scripts.
    if (!defaultLocale_) {
      throw ConfigError("When prefix_defule_locale is used, default_locale must also be set", i18n);
    }
    prefixDefaultLocale_ = *prefix;
  }
}

void Configuration::readRequestCodeExamples(jv::JV const* value) {
  // All variants are switched off first, so an array lists exactly the ones enabled: ["curl"]
  // leaves curl on and vanilla_js off, and [] turns all off.
  setGenerateRequestCode(false);
  if (value->isBoolean()) {
    setGenerateRequestCode(value->booleanValue());
    return;
  }
  if (!value->isArray()) {
    throw ConfigError("request_code_examples must be an array or a boolean", value);
  }
  for (jv::JV const* element : value->arrayValue()) {
    if (!element->isString()) throw ConfigError("Request code example must be a string", element);
    // A repeated entry only sets the same flag again.
    setGenerateRequestCode(parseRequestBodyExampleVariant(element), true);
  }
}

void Configuration::readExamples(jv::JV const* config) {
  readBoolean(config, "use_request_body_examples", &Configuration::setUseRequestBodyExamples,
              *this);
  readBoolean(config, "generate_response_schema", &Configuration::setGenerateResponseSchema, *this);
  readBoolean(config, "use_response_examples", &Configuration::setUseResponseExamples, *this);
  readBoolean(config, "fail_on_generator_error", &Configuration::setFailOnGeneratorError, *this);
}

bool Configuration::generateRequestCode(RequestBodyExampleVariant variant) const {
  // .at throws std::out_of_range for a variant outside the vector.
  return requestCodeExamples_.at(static_cast<std::size_t>(variant));
}

void Configuration::setGenerateRequestCode(RequestBodyExampleVariant variant, bool value) {
  requestCodeExamples_.at(static_cast<std::size_t>(variant)) = value;
}

void Configuration::setGenerateRequestCode(bool value) {
  // assign also restores the vector to exactly one flag per variant.
  requestCodeExamples_.assign(kRequestBodyExampleVariantCount, value);
}

bool Configuration::hasLocale(std::string_view locale) const {
  return std::find(locales_.begin(), locales_.end(), locale) != locales_.end();
}

bool Configuration::hasTemplateImport(std::string const& name) const {
  return templateImports_.contains(name);
}

void Configuration::addSidebarItem(SidebarItem item) {
  // Only predefined items are checked for duplicates; custom links and groups may repeat.
  // std::find compares the whole variant, so only the same predefined item matches.
  if (auto const* predefined = std::get_if<PredefinedSidebarItem>(&item)) {
    bool const present =
        std::find(sidebarItems_.begin(), sidebarItems_.end(), item) != sidebarItems_.end();
    if (present) {
      throw std::runtime_error("Duplicate predefined sidebar item: " +
                               predefinedSidebarItemToString(*predefined));
    }
  }
  sidebarItems_.push_back(std::move(item));
}

void Configuration::removeSidebarItem(std::size_t index) {
  // The index must name an existing item; it is not checked.
  sidebarItems_.erase(sidebarItems_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Configuration::checkPredefinedSidebarItemsPresent() const {
  // Checked in this fixed order, so the first missing item in it is reported; their order within
  // sidebarItems_ is not required.
  static constexpr std::array predefinedItemsInOrder = {PredefinedSidebarItem::Overview,
                                                        PredefinedSidebarItem::Operations,
                                                        PredefinedSidebarItem::Resources};
  for (PredefinedSidebarItem const item : predefinedItemsInOrder) {
    bool const present = std::any_of(sidebarItems_.begin(), sidebarItems_.end(), [&](auto& held) {
      auto const* predefined = std::get_if<PredefinedSidebarItem>(&held);
      return predefined != nullptr && *predefined == item;
    });
    if (!present) {
      throw std::runtime_error("Missing predefined sidebar item: " +
                               predefinedSidebarItemToString(item));
    }
  }
}

void Configuration::addLocale(std::string const& locale) {
  // A locale already present is ignored, so the list keeps first-come order without repeats.
  if (!hasLocale(locale)) locales_.push_back(locale);
}

void Configuration::addTemplateImport(std::string const& name, std::string const& path) {
  // An existing name is overwritten with the new path.
  templateImports_[name] = path;
}

void Configuration::removeTemplateImport(std::string const& name) { templateImports_.erase(name); }

std::string predefinedSidebarItemToString(PredefinedSidebarItem item) {
  switch (item) {
    case PredefinedSidebarItem::Overview:
      return "overview";
    case PredefinedSidebarItem::Operations:
      return "operations";
    case PredefinedSidebarItem::Resources:
      return "resources";
  }
  // Reached only for a value outside the three enumerators, since the switch returns for each.
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/configuration", __LINE__);
}

OperationGranularity parseOperationGranularity(jv::JV const* value) {
  static constexpr std::array<std::pair<std::string_view, OperationGranularity>, 3> kTable = {{
      {"merge", OperationGranularity::Merge},
      {"group", OperationGranularity::Group},
      {"separate", OperationGranularity::Separate},
  }};
  return parseEnum(value, kTable, "Unrecognized operation granularity");
}

ResourceGranularity parseResourceGranularity(jv::JV const* value) {
  static constexpr std::array<std::pair<std::string_view, ResourceGranularity>, 2> kTable = {{
      {"merge", ResourceGranularity::Merge},
      {"separate", ResourceGranularity::Separate},
  }};
  return parseEnum(value, kTable, "Unrecognized resource granularity");
}

PredefinedSidebarItem parsePredefinedSidebarItem(jv::JV const* value) {
  static constexpr std::array<std::pair<std::string_view, PredefinedSidebarItem>, 3> kTable = {{
      {"overview", PredefinedSidebarItem::Overview},
      {"operations", PredefinedSidebarItem::Operations},
      {"resources", PredefinedSidebarItem::Resources},
  }};
  return parseEnum(value, kTable, "Unrecognized predefined sidebar item");
}

SidebarOperationItemLayout parseSidebarOperationItemLayout(jv::JV const* value) {
  static constexpr std::array<std::pair<std::string_view, SidebarOperationItemLayout>, 5> kTable = {
      {
          {"method_url_summary", SidebarOperationItemLayout::MethodUrlSummary},
          {"url_method_summary", SidebarOperationItemLayout::UrlMethodSummary},
          {"method_url", SidebarOperationItemLayout::MethodUrl},
          {"url_method", SidebarOperationItemLayout::UrlMethod},
          {"summary", SidebarOperationItemLayout::Summary},
      }};
  return parseEnum(value, kTable, "Invalid operation item layout");
}

RequestBodyExampleVariant parseRequestBodyExampleVariant(jv::JV const* value) {
  static constexpr std::array<std::pair<std::string_view, RequestBodyExampleVariant>, 2> kTable = {{
      {"curl", RequestBodyExampleVariant::Curl},
      {"vanilla_js", RequestBodyExampleVariant::VanillaJs},
  }};
  return parseEnum(value, kTable, "Invalid request body example variant");
}

CustomSidebarItem parseCustomSidebarItem(jv::JV const* value) {
  // A custom link needs both "text" and "href" as strings; requiredString reports one that is
  // missing.
  return {requiredString(value, "text"), requiredString(value, "href")};
}

CustomSidebarItemGroup parseCustomSidebarItemGroup(jv::JV const* value) {
  if (!value->isObject()) throw ConfigError("Custom navigation item must be an object", value);
  // A group needs "text"; "items" is optional, so a group may be empty.
  CustomSidebarItemGroup group{requiredString(value, "text"), {}};
  if (jv::JV const* items = optionalArray(value, "items")) {
    for (jv::JV const* item : items->arrayValue()) {
      if (!item->isObject()) throw ConfigError("Custom navigation item must be an object", value);
      group.items.push_back(parseCustomSidebarItem(item));
    }
  }
  return group;
}

SidebarItem sidebarItemFromJV(jv::JV const* value) {
  // Strings are predefined items, objects with type "group" are groups, and any other object, with
  // another type or none, is read as a link. Anything else throws a plain runtime_error, which
  // readSidebar rewords at the element.
  if (value->isString()) return parsePredefinedSidebarItem(value);
  if (!value->isObject()) throw std::runtime_error("Invalid sidebar item");
  auto const type = optionalString(value, "type");
  if (type == "group") return parseCustomSidebarItemGroup(value);
  return parseCustomSidebarItem(value);
}

}  // namespace corvane::openapi_generator::doc_html
