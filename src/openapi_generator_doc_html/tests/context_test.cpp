// The site context's text services: page attributes, template package data, locale prefixes and
// selector, translations, and the callbacks templates call.

#include "corvane/openapi_generator_doc_html/context.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_astro/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_i18n/translator.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using nlohmann::json;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

class SiteContext : public ::testing::Test {
 protected:
  Configuration& config() { return context.configuration(); }
  // Builds an i18n section from the given locales and prefix flag and loads it with fromJV onto
  // the existing configuration, so each call replaces the locale settings set by an earlier one.
  void useLocales(std::vector<std::string> const& locales, bool prefix = false) {
    auto const i18n = jv::readString(
        json{{"i18n", {{"locales", locales}, {"prefix_default_locale", prefix}}}}.dump(),
        FileFormat::JSON);
    config().fromJV(i18n->root());
  }
  // Compiles the template, renders it into a fresh .astro file of an in-memory project and returns
  // that file's text. The file system and project end with the call, so only the copied text
  // outlives it.
  std::string render(std::string const& text, json const& data = json::object()) {
    auto const fs = memoryFileSystem();
    code_morph::astro::Project project(fs.get());
    auto* file = project.addSourceFile("f.astro");
    context.renderTemplate(context.compileTemplate(text), data, file);
    return file->text();
  }

  // Each test gets a new Context, and config() changes its own configuration.
  Context context;
};

// With no title, no language and no settings the result is null rather than an empty object. A
// prefix is joined to the title with " - ", so "API" and "Pets" give "API - Pets". A prefix alone
// becomes the title.
TEST_F(SiteContext, HtmlDataJoinsPrefixAndTitle) {
  EXPECT_TRUE(context.htmlData(std::nullopt, std::nullopt).is_null());
  EXPECT_EQ(context.htmlData("Pets", std::nullopt), (json{{"title", "Pets"}}));
  EXPECT_EQ(context.htmlData(std::nullopt, "de"), (json{{"lang", "de"}}));
  config().setHtmlTitlePrefix("API");
  EXPECT_EQ(context.htmlData("Pets", std::nullopt), (json{{"title", "API - Pets"}}));
  EXPECT_EQ(context.htmlData(std::nullopt, std::nullopt), (json{{"title", "API"}}));
  // An empty prefix counts as none: the next check expects a bare "Pets" title.
  config().setHtmlTitlePrefix("");
  config().setHtmlMetaKeywords("a, b");
  EXPECT_EQ(context.htmlData("Pets", "en"),
            (json{{"lang", "en"}, {"title", "Pets"}, {"keywords", "a, b"}}));
}

// Relative import paths are put under the package directory and single-quoted. A leading slash is
// dropped ("/x.astro" gives "'../theme/x.astro'"). A path already starting with the package name
// is kept as it is, and an apostrophe is escaped with a backslash. Package name and spec are the
// configuration's own values.
TEST_F(SiteContext, TemplateDataWritesImportsAsLiteralsUnderThePackageDirectory) {
  config().setTemplatePackageDir("../theme");
  // Clears the configured imports so the expected object holds exactly these four.
  config().clearTemplateImports();
  config().addTemplateImport("Layout", "src/layouts/Layout.astro");
  config().addTemplateImport("Rooted", "/x.astro");
  config().addTemplateImport("Own", "@brenholt/corvane-doc-html-template/y.astro");
  config().addTemplateImport("Quote", "it's.astro");
  EXPECT_EQ(context.templateData(),
            (json{{"packageName", "@brenholt/corvane-doc-html-template"},
                  {"packageSpec", "^0.1.0"},
                  {"packageDir", "../theme"},
                  {"imports",
                   {{"Layout", "'../theme/src/layouts/Layout.astro'"},
                    {"Rooted", "'../theme/x.astro'"},
                    {"Own", "'@brenholt/corvane-doc-html-template/y.astro'"},
                    {"Quote", "'../theme/it\\'s.astro'"}}}}));
}

// Before any locales are configured, asking for a real locale throws, while no locale still gives
// no prefix.
TEST_F(SiteContext, LocalePrefixes) {
  EXPECT_EQ(context.localePrefix(std::nullopt), std::nullopt);
  EXPECT_THAT([&] { context.localePrefix("en"); },
              ThrowsMessage<std::runtime_error>("Not in multi-language mode"));
  useLocales({"en", "de"});
  // The first listed locale is the default and gets no prefix. Every other locale, even the
  // unlisted "fr", is its own prefix.
  EXPECT_EQ(context.localePrefix("en"), std::nullopt);
  EXPECT_EQ(context.localePrefix("de"), "de");
  EXPECT_EQ(context.localePrefix("fr"), "fr");
  EXPECT_EQ(context.localePrefix(std::nullopt), std::nullopt);
  // Once prefix_default_locale is true, the default locale gets a prefix too.
  config().fromJV(jv::readString(R"({"i18n": {"locales": ["en", "de"],
      "prefix_default_locale": true}})",
                                 FileFormat::JSON)
                      ->root());
  EXPECT_EQ(context.localePrefix("en"), "en");
}

TEST_F(SiteContext, LocaleSelectorIsCompactJsonWithTheCurrentValue) {
  auto const url = [&](Locale const& locale) {
    return context.pageNavigationUrl("search", locale);
  };
  useLocales({"en"});
  // A single locale gives no selector at all.
  EXPECT_EQ(context.generateLocaleSelectorData(url, "en"), std::nullopt);
  useLocales({"de", "en"});
  // Makes "en" the default although it is listed second, so its href "/search" has no prefix while
  // "de" gets "/de/search".
  config().fromJV(jv::readString(R"({"i18n": {"locales": ["de", "en"], "default_locale": "en"}})",
                                 FileFormat::JSON)
                      ->root());
  EXPECT_EQ(
      context.generateLocaleSelectorData(url, "de"),
      R"({"options":[{"href":"/de/search","label":"de"},{"href":"/search","label":"en"}],"value":"/de/search"})");
  // Options follow the order of the locales list. "value" is written only when a current locale is
  // given.
  EXPECT_EQ(context.generateLocaleSelectorData(url, std::nullopt),
            R"({"options":[{"href":"/de/search","label":"de"},{"href":"/search","label":"en"}]})");
}

// The key function turns the field into a translator key, so "title" looks up "/info/title".
// Without a locale the source text comes back unchanged. A missing translation falls back to the
// source text.
TEST_F(SiteContext, TranslationFallsBackAndRecordsMissingKeysOfOtherLocalesOnce) {
  useLocales({"en", "de", "fr"});
  openapi_i18n::Translator translator;
  auto const texts = jv::readString(R"({"/info/title": "Haustiere"})", FileFormat::JSON);
  translator.addTranslations("de", texts->root());
  context.setTranslator(&translator);
  context.setKeyFunc(
      [](openapi::Node const*, std::string const& field) { return "/info/" + field; });

  EXPECT_EQ(context.translate(std::nullopt, nullptr, "title", std::string("Pets")), "Pets");
  EXPECT_EQ(context.translate("de", nullptr, "title", std::string("Pets")), "Haustiere");
  EXPECT_EQ(context.translate("en", nullptr, "summary", std::string("S")), "S");
  EXPECT_EQ(context.translate("fr", nullptr, "summary", std::string("S")), "S");
  EXPECT_EQ(context.translate("fr", nullptr, "summary", std::string("S")), "S");
  // An absent source text stays absent, and "description" is not reported as missing.
  EXPECT_EQ(context.translate("fr", nullptr, "description", std::optional<std::string>()),
            std::nullopt);
  std::ostringstream missing;
  context.printMissingTranslatedKeys(missing);
  // "summary" is listed once, although it was asked for in "en" and twice in "fr".
  EXPECT_EQ(missing.str(), "/info/summary\n");
}

TEST_F(SiteContext, TranslationWithALocaleNeedsTheKeyFunction) {
  useLocales({"en"});
  // With a locale set but no key function installed, translate calls an empty std::function.
  EXPECT_THROW(context.translate("en", nullptr, "title", std::string("T")), std::bad_function_call);
}

// toAstroText removes the shared indentation and the blank first and last lines: lines indented 4
// and 6 become 0 and 2. It escapes <, >, &, braces and double quotes. trimLines trims the same way
// but escapes nothing.
TEST_F(SiteContext, CallbacksEscapeForAstro) {
  json const data{{"text", "\n    a <b> & {c}\n      \"d\"\n"}, {"n", nullptr}};
  EXPECT_EQ(render("{{ toAstroText(text) }}", data),
            "a &lt;b&gt; &amp; &lcub;c&rcub;\n  &quot;d&quot;");
  EXPECT_EQ(render("{{ toAstroAttribute(\"/pets/{petId} <absent> a&b\\\"\") }}"),
            "\"/pets/{petId} <absent> a&amp;b&quot;\"");
  EXPECT_EQ(render("{{ toAstroAttribute(\"/o'reilly/{id} \\\"a\\\\\\\"\") }}"),
            "{\"/o'reilly/\\u007bid\\u007d \\\"a\\\\\\\"\"}");
  EXPECT_EQ(render("{{ toJsonLiteral(\"a\\\"b\") }}|{{ toJavaScriptLiteral(\"it's\", 1) }}"),
            "\"a\\\"b\"|'it\\'s'");
  EXPECT_EQ(render("{{ trimLines(text) }}", data), "a <b> & {c}\n  \"d\"");
  // A null argument fails inside nlohmann's string conversion, and its type_error reaches the
  // caller.
  EXPECT_THAT([&] { render("{{ toAstroText(n) }}", data); },
              ThrowsMessage<json::type_error>(StartsWith("[json.exception.type_error.302] type "
                                                         "must be string, but is null")));
}

// The imports partial writes one import line per entry. The attributes partial writes each present
// attribute on its own indented line with " escaped, lang before title. Absent attributes leave
// blank indented lines.
TEST_F(SiteContext, PartialsWriteImportsAndPresentAttributes) {
  json const data{{"imports", {{{"name", "A"}, {"path", "@components/A.astro"}}}},
                  {"html", {{"title", "x\"y"}, {"lang", "de"}}}};
  EXPECT_EQ(render("{% include \"partial_imports.jinja\" %}|<L {% include "
                   "\"partial_html_attributes.jinja\" %}>",
                   data),
            "import A from '@components/A.astro';\n|<L     lang=\"de\"\n    title=\"x&quot;y\"\n"
            "    \n    \n    \n    \n>");
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
