/*
 * Holds the shared state of site generation: the configuration, the current OpenAPI document, a
 * template environment with its callbacks and partials, compiled templates keyed by their text,
 * and per-document caches for samples, component names, type texts and schema usages. setOpenAPI
 * replaces every per-document cache and the cached names, and configuration() drops the cached
 * template data, so both must be called before the data that depends on them is read. translate
 * falls back to the document's text and records, for locales other than the default, each key that
 * had no translation.
 */
#include "corvane/openapi_generator_doc_html/context.h"

#include <ostream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "component_index.h"
#include "corvane/code_morph_astro/source_file.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi_generator/text_callbacks.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "corvane/openapi_i18n/translator.h"
#include "expression_json.h"
#include "sample_cache.h"
#include "schema_type_texts.h"
#include "schema_usages.h"
#include "site_names.h"
#include "site_partials.h"
#include "utils.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// Registers the text callbacks that templates and partials call by name, on top of the shared
// ones.
void addCallbacks(tpl::Environment& env) {
  addSharedTextCallbacks(env);
  addTextCallback(env, "toAstroText",
                  [](std::string const& text) { return trimLines(toAstroText(text)); });
  // Inside a double-quoted value Astro takes braces and angle brackets as text; escaping them
  // would show the entities in component props, so only '&' and '"' are escaped. Astro copies a
  // component's quoted value into a JavaScript string as it stands, where a backslash starts an
  // escape (and one before the closing quote breaks the build): such a value is written as an
  // expression.
  addTextCallback(env, "toAstroAttribute", [](std::string const& text) {
    // A backslash turns the value into an expression, so "a\b" is written as {"a\\b"}, where
    // JavaScript reads one backslash back.
    if (text.find('\\') != std::string::npos) return "{" + toExpressionJson(json(text)) + "}";
    // Any other value is quoted as an HTML attribute, with only '&' and '"' escaped.
    return "\"" + toHtmlAttributeText(text) + "\"";
  });
  // Takes the template's first argument and returns its expression text as a JSON string, for
  // templates that write it between braces themselves.
  env.add_callback("toExpressionJson", [](tpl::Arguments& arguments) {
    return json(toExpressionJson(*arguments.at(0)));
  });
}

// Leaves the key out when the value is empty, so templates can test for its presence instead of
// for an empty string.
void addOptional(json& object, char const* key, std::optional<std::string> const& value) {
  if (value) object[key] = *value;
}

}  // namespace

// Every cache starts empty and the component index has no document, so the members can be used
// before setOpenAPI is called.
Context::Context()
    : samples_(std::make_unique<SampleCache>()),
      componentSchemaNames_(std::make_unique<ComponentIndex>()),
      typeTexts_(std::make_unique<SchemaTypeTexts>()),
      schemaUsages_(std::make_unique<SchemaUsages>()) {
  // The partials call the callbacks, which must be known when they are parsed.
  addCallbacks(env_);
  addSitePartials(env_);
}

Context::~Context() = default;

// Callers may change the package settings or imports through the returned reference, so the cached
// template data is dropped and rebuilt on the next templateData(). names() checks the
// granularities itself.
Configuration& Context::configuration() {
  templateData_.reset();
  return config_;
}

void Context::setOpenAPI(openapi::OpenAPI const* document) {
  openapi_ = document;
  // Names are rebuilt from the new document on the next names() call. Compiled templates and
  // recorded missing keys are kept across documents.
  names_.reset();
  // What is kept by schema or node must not answer for another document's.
  releaseSamples();
  // The component index is the only cache built from the document right away; the others fill as
  // they are used.
  componentSchemaNames_ = std::make_unique<ComponentIndex>(document);
  typeTexts_ = std::make_unique<SchemaTypeTexts>();
  schemaUsages_ = std::make_unique<SchemaUsages>();
}

// Discards every cached sample by starting a new, empty cache.
void Context::releaseSamples() { samples_ = std::make_unique<SampleCache>(); }

// The whole template text is the key, so each distinct text is parsed once and later calls return
// a copy of the stored template. The method is const but fills compiled_.
tpl::Template Context::compileTemplate(std::string_view text) const {
  auto found = compiled_.find(std::string(text));
  if (found == compiled_.end()) found = compiled_.emplace(text, env_.parse(text)).first;
  return found->second;
}

void Context::renderTemplate(tpl::Template const& parsed, nlohmann::json const& data,
                             code_morph::astro::SourceFile* file) const {
  // Sets the file's text to the rendered result.
  file->setText(env_.render(parsed, data));
}

// With locales {en, de}, default en and prefixDefaultLocale false: en gives no prefix, de gives
// "de" and no locale gives none. Without configured locales, only "no locale" is accepted.
Locale Context::localePrefix(Locale const& locale) const {
  if (config_.locales().empty()) {
    if (locale) throw std::runtime_error("Not in multi-language mode");
    return std::nullopt;
  }
  if (!locale) return std::nullopt;
  if (locale == config_.defaultLocale() && !config_.prefixDefaultLocale()) return std::nullopt;
  return locale;
}

std::string Context::translate(Locale const& locale, openapi::Node const* node,
                               std::string const& field, std::string const& defaultText) const {
  // The dereference holds because the optional overload returns either the translation or the
  // given default, and both are set here.
  return *translate(locale, node, field, std::optional<std::string>(defaultText));
}

std::optional<std::string> Context::translate(Locale const& locale, openapi::Node const* node,
                                              std::string const& field,
                                              std::optional<std::string> const& defaultText) const {
  // Without a locale the document's own text is used and nothing is recorded.
  if (!locale) return defaultText;
  std::string const key = keyFunc_(node, field);
  if (translator_ != nullptr) {
    // A translation found for the key wins. Without a translator, every call falls through to the
    // default.
    if (auto translated = translator_->translate(*locale, key)) return translated;
  }
  // A field the document lacks has nothing to translate, so it is never missing.
  if (defaultText) recordMissing(locale, key);
  return defaultText;
}

// Keys of the default locale are never recorded. The set keeps a key once, however many pages or
// locales miss it.
void Context::recordMissing(Locale const& locale, std::string const& key) const {
  if (locale == config_.defaultLocale()) return;
  missingTranslatedKeys_.insert(key);
}

void Context::printMissingTranslatedKeys(std::ostream& out) const {
  for (auto const& key : missingTranslatedKeys_) out << key << '\n';
  out.flush();
}

// With title prefix "API": title "Pets" gives "API - Pets", an empty prefix gives "Pets", and no
// title gives "API". Without a prefix, the title is set only when given.
nlohmann::json Context::htmlData(std::optional<std::string> const& title,
                                 Locale const& locale) const {
  json data;
  addOptional(data, "lang", locale);
  if (auto const& prefix = config_.htmlTitlePrefix()) {
    if (title && !prefix->empty()) {
      data["title"] = *prefix + " - " + *title;
    } else if (title) {
      data["title"] = *title;
    } else {
      data["title"] = *prefix;
    }
  } else {
    addOptional(data, "title", title);
  }
  addOptional(data, "author", config_.htmlMetaAuthor());
  addOptional(data, "description", config_.htmlMetaDescription());
  addOptional(data, "generator", config_.htmlMetaGenerator());
  addOptional(data, "keywords", config_.htmlMetaKeywords());
  return data;
}

// Built on first use and kept until configuration() is called again; each call returns a copy.
nlohmann::json Context::templateData() const {
  if (!templateData_) templateData_ = std::make_unique<json>(buildTemplateData());
  return *templateData_;
}

nlohmann::json Context::buildTemplateData() const {
  std::string const& packageName = config_.templatePackageName();
  std::string const& packageDir = config_.templatePackageDir();
  json imports = json::object();
  for (auto const& [name, path] : config_.templateImports()) {
    std::string fullPath = path;
    // An import path that begins with the package name is used as it stands. Otherwise it is
    // joined under the package directory with one slash, so "lib/A.astro" under "pkg" becomes
    // "pkg/lib/A.astro", and so does "/lib/A.astro".
    if (!path.starts_with(packageName)) {
      fullPath = packageDir + (path.starts_with('/') ? "" : "/") + path;
    }
    imports[name] = toJavaScriptLiteral(fullPath);
  }
  return json{{"packageName", packageName},
              {"packageSpec", config_.templatePackageSpec()},
              {"packageDir", packageDir},
              {"imports", std::move(imports)}};
}

std::optional<std::string> Context::generateLocaleSelectorData(UrlFunc const& url,
                                                               Locale const& currentLocale) const {
  // Fewer than two locales means there is nothing to choose, so no selector is made.
  if (config_.locales().size() < 2) return std::nullopt;
  json selector{{"options", json::array()}};
  for (auto const& locale : config_.locales()) {
    std::string href = url(locale);
    // "value" is set only when the current locale is among the configured ones.
    if (currentLocale == locale) selector["value"] = href;
    selector["options"].push_back(json{{"href", std::move(href)}, {"label", locale}});
  }
  return selector.dump();
}

}  // namespace corvane::openapi_generator::doc_html
