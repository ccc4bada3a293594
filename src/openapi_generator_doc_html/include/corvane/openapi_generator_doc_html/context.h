#pragma once

// The shared state of one documentation-site run: the document, the site configuration, the
// translations and the template environment every part compiles and renders its template in. It
// also names every place of the site: anchor ids, URLs between pages, the paths of page and
// component files, and the imports under which pages use components (navigation.cpp).
//
// Services taking a locale throw std::runtime_error "Not in multi-language mode" when given one
// while the configuration lists no locale. Callers include <nlohmann/json.hpp>.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "corvane/openapi_generator_doc_html/configuration.h"
#include "corvane/template/environment.h"

namespace corvane::openapi {
class Node;
class OpenAPI;
class Schema;
class Tag;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_i18n {
class Translator;
}  // namespace corvane::openapi_i18n

namespace corvane::code_morph::astro {
class SourceFile;
}  // namespace corvane::code_morph::astro

namespace corvane::openapi_generator::doc_html {

class ComponentIndex;
class SampleCache;
class SchemaTypeTexts;
class SchemaUsages;

using Locale = std::optional<std::string>;

class SiteNames;

// The identifier under which a page imports a component, and the module path it imports from.
struct ComponentImport {
  std::string name;
  std::string path;

  friend bool operator==(ComponentImport const&, ComponentImport const&) = default;
};

class Context {
 public:
  // Node and field name to the translation key of that field.
  using KeyFunc = std::function<std::string(openapi::Node const*, std::string const&)>;
  // The URL of one page in the given locale.
  using UrlFunc = std::function<std::string(Locale const&)>;

  // Default configuration; the text callbacks and the two partial templates registered.
  Context();
  ~Context();
  Context(Context const&) = delete;
  Context& operator=(Context const&) = delete;

  // How many entries a listing file holds at most before its entries go into parts (list_parts.h):
  // 1000, unless a test asks for another limit.
  std::size_t maxListedEntries() const { return maxListedEntries_; }
  void setMaxListedEntries(std::size_t entries) { maxListedEntries_ = entries; }
  // Whether a listing of the site went into part components; known once every part has collected
  // its data.
  bool listsInParts() const { return listsInParts_; }
  void noteListInParts() { listsInParts_ = true; }

  // Whoever may change the configuration makes the template data be built again.
  Configuration& configuration();
  Configuration const& configuration() const { return config_; }
  openapi::OpenAPI const* openapi() const { return openapi_; }

  // The document and the translator are borrowed and must outlive the run.
  void setOpenAPI(openapi::OpenAPI const* document);
  void setTranslator(openapi_i18n::Translator const* translator) { translator_ = translator; }
  void setKeyFunc(KeyFunc function) { keyFunc_ = std::move(function); }
  // A translation key is the JSON Pointer of the field, so messages name places with it too.
  KeyFunc const& keyFunc() const { return keyFunc_; }

  // The generated bodies of the run, each schema's made once for every page that shows it.
  SampleCache& samples() const { return *samples_; }
  // Frees the samples made so far; later ones are made anew.
  void releaseSamples();
  // The document's component schemas, indexed once per run for the usage lists.
  ComponentIndex const& componentSchemaNames() const { return *componentSchemaNames_; }
  // The schemas' types in words and the operations that use each schema, each worked out once per
  // run for every part that shows it.
  SchemaTypeTexts& typeTexts() const { return *typeTexts_; }
  SchemaUsages& schemaUsages() const { return *schemaUsages_; }

  // Parses a text once per run: every part of a kind shares the compiled template. Template
  // syntax errors throw the engine's ParseError.
  tpl::Template compileTemplate(std::string_view text) const;
  // Renders into the file's text; rendering and callback errors pass through.
  void renderTemplate(tpl::Template const& parsed, nlohmann::json const& data,
                      code_morph::astro::SourceFile* file) const;

  // Nothing for no locale and for the unprefixed default locale; otherwise the locale itself.
  Locale localePrefix(Locale const& locale) const;

  // The translated text of a node's field (the field as the document spells it), else the
  // default. A key missing for a non-default locale is recorded when there is a default text.
  // With a locale, an empty key function throws std::bad_function_call.
  std::string translate(Locale const& locale, openapi::Node const* node, std::string const& field,
                        std::string const& defaultText) const;
  std::optional<std::string> translate(Locale const& locale, openapi::Node const* node,
                                       std::string const& field,
                                       std::optional<std::string> const& defaultText) const;
  // Every recorded key and a line break, in byte order.
  void printMissingTranslatedKeys(std::ostream& out) const;

  // The page attributes ("lang", "title" and the configured meta texts); JSON null when there
  // are none.
  nlohmann::json htmlData(std::optional<std::string> const& title, Locale const& locale) const;
  // The template package: "packageName", "packageSpec", "packageDir" and "imports", each import
  // path already a JavaScript string literal.
  nlohmann::json templateData() const;
  // Compact JSON of the locale selector ("options", and "value" for the current locale), or
  // nothing with fewer than two locales.
  std::optional<std::string> generateLocaleSelectorData(UrlFunc const& url,
                                                        Locale const& currentLocale) const;

  // Names and anchor ids. Operation and resource names hold identifier characters only, so the
  // component files, imports and URLs made from them agree. The names of the document's
  // operations, tags and resources, and its operation anchors, are distinct in every form the
  // configured granularities use and never empty (site_names.h); they are assigned on first use.
  std::string operationName(openapi::OperationInfo const& info) const;
  std::string operationGroupName(openapi::Tag const* tag) const;
  std::string resourceName(openapi::Schema const* schema, std::string const& name) const;
  std::string overviewNavigationId() const;
  std::string operationNavigationId(openapi::OperationInfo const& info) const;
  std::string operationGroupNavigationId(openapi::Tag const* tag) const;
  std::string resourceNavigationId(openapi::Schema const* schema, std::string const& name) const;

  // URLs between pages.
  std::string overviewNavigationUrl(Locale const& locale) const;
  std::string pageNavigationUrl(std::string const& name, Locale const& locale) const;
  std::string operationNavigationUrl(openapi::OperationInfo const& info,
                                     Locale const& locale) const;
  std::string operationGroupNavigationUrl(openapi::Tag const* tag, Locale const& locale) const;
  std::string resourceNavigationUrl(openapi::Schema const* schema, std::string const& name,
                                    Locale const& locale) const;

  // Files. pageFile and componentFile give "[P/]name" for the project's page and component
  // files; the others give complete paths.
  std::string composePath(std::optional<std::string_view> base, std::optional<std::string_view> sub,
                          std::string const& name, Locale const& locale, bool astroFile) const;
  std::string pageFile(std::string const& name, Locale const& locale) const;
  std::string componentFile(std::string const& name, Locale const& locale) const;
  std::string operationComponentFile(openapi::OperationInfo const& info,
                                     Locale const& locale) const;
  std::string operationUsageComponentFile(openapi::OperationInfo const& info,
                                          Locale const& locale) const;
  std::string operationGroupPageFile(openapi::Tag const* tag, Locale const& locale) const;
  std::string operationPageFile(openapi::OperationInfo const& info, Locale const& locale) const;
  std::string resourceComponentFile(openapi::Schema const* schema, std::string const& name,
                                    Locale const& locale) const;
  std::string resourceUsageComponentFile(openapi::Schema const* schema, std::string const& name,
                                         Locale const& locale) const;
  std::string resourcePageFile(openapi::Schema const* schema, std::string const& name,
                               Locale const& locale) const;

  // Imports, mirroring the component files.
  ComponentImport componentImport(std::string const& name, Locale const& locale) const;
  ComponentImport sidebarComponentImport(std::string const& name, Locale const& locale) const;
  ComponentImport operationComponentImport(openapi::OperationInfo const& info,
                                           Locale const& locale) const;
  ComponentImport operationUsageComponentImport(openapi::OperationInfo const& info,
                                                Locale const& locale) const;
  ComponentImport resourceComponentImport(openapi::Schema const* schema, std::string const& name,
                                          Locale const& locale) const;
  ComponentImport resourceUsageComponentImport(openapi::Schema const* schema,
                                               std::string const& name, Locale const& locale) const;
  // The parts a long listing is split into (list_parts.h), numbered from 1: the listing's name
  // among the locale's pages and components ("search", "groups/pets" with the group's name as
  // mapped above, "sidebar/Operations"), "_" and the number, under the locale's "parts" folder of
  // the components, imported as "ListPart_" and the number. Only a locale named "parts" puts other
  // files there, whose names never end in "_" and a number, so a part meets no other file.
  std::string listPartComponentFile(std::string const& listing, std::size_t number,
                                    Locale const& locale) const;
  ComponentImport listPartComponentImport(std::string const& listing, std::size_t number,
                                          Locale const& locale) const;

 private:
  nlohmann::json buildTemplateData() const;
  // "/" and the prefix, or nothing, before a page part and an anchor.
  std::string sectionUrl(std::string const& pagePart, std::string const& id,
                         Locale const& locale) const;
  // The page of an operation or a resource under the configured granularities.
  std::string operationPagePart(openapi::OperationInfo const& info) const;
  std::string resourcePagePart(openapi::Schema const* schema, std::string const& name) const;
  void recordMissing(Locale const& locale, std::string const& key) const;
  // Made on first use, and again when the granularities changed since.
  SiteNames const& names() const;

  openapi::OpenAPI const* openapi_ = nullptr;
  Configuration config_;
  tpl::Environment env_;
  openapi_i18n::Translator const* translator_ = nullptr;
  KeyFunc keyFunc_;
  // Grows while parts collect their data, which the const services do.
  mutable std::set<std::string> missingTranslatedKeys_;
  mutable std::unique_ptr<SiteNames> names_;
  std::unique_ptr<SampleCache> samples_;
  std::unique_ptr<ComponentIndex> componentSchemaNames_;
  std::unique_ptr<SchemaTypeTexts> typeTexts_;
  std::unique_ptr<SchemaUsages> schemaUsages_;
  // Every part renders with the same template data: built on first use.
  mutable std::unique_ptr<nlohmann::json> templateData_;
  // By template text: the parts compile theirs as they are made.
  mutable std::unordered_map<std::string, tpl::Template> compiled_;
  std::size_t maxListedEntries_ = 1000;
  bool listsInParts_ = false;
};

}  // namespace corvane::openapi_generator::doc_html
