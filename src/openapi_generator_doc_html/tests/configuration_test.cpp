// The doc_html section of the configuration file: what it sets, and how a bad value is reported
// by the generate run (with the line of the value where the reader knows it).

#include "corvane/openapi_generator_doc_html/configuration.h"

#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"
#include "site_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::ElementsAre;

// Reads the JSON text as a jv document and fills a Configuration from its root, so the tests below
// give the doc_html section alone, without the commands around it.
Configuration read(std::string const& json) {
  auto const document = jv::readString(json, FileFormat::JSON);
  Configuration configuration;
  configuration.fromJV(document->root());
  return configuration;
}

// An empty object sets nothing, so each getter returns its default: pages on, merged operations
// and resources, both request variants.
TEST(ConfigurationReading, EmptySectionKeepsTheDefaults) {
  Configuration const configuration = read("{}");
  EXPECT_TRUE(configuration.generatePages());
  EXPECT_EQ(configuration.operationGranularity(), OperationGranularity::Merge);
  EXPECT_EQ(configuration.resourceGranularity(), ResourceGranularity::Merge);
  // copyOpenAPISchema holds a flag or, as in PagesHtmlAndExampleSwitches, a path string; by
  // default it is the flag false.
  EXPECT_EQ(configuration.copyOpenAPISchema(), (std::variant<bool, std::string>(false)));
  EXPECT_THAT(configuration.sidebarItems(),
              ElementsAre(SidebarItem(PredefinedSidebarItem::Overview),
                          SidebarItem(PredefinedSidebarItem::Operations),
                          SidebarItem(PredefinedSidebarItem::Resources)));
  EXPECT_TRUE(configuration.generateRequestCode(RequestBodyExampleVariant::Curl));
  EXPECT_TRUE(configuration.generateRequestCode(RequestBodyExampleVariant::VanillaJs));
  // The count pins the default table of template imports; changing that table means changing this
  // number.
  EXPECT_EQ(configuration.templateImports().size(), 41u);
}

TEST(ConfigurationReading, SidebarKeepsConfiguredOrderAndReadsLinksAndGroups) {
  Configuration const configuration = read(R"({"sidebar": {"items": ["operations", "overview",
      {"type": "group", "text": "More", "items": [{"text": "A", "href": "/a"}]}, "resources",
      {"type": "link", "text": "Home", "href": "/"}], "operation_item_layout": "url_method"}})");
  // Items keep the order written; the group's items carry no type and are read as links, as the
  // untyped object of LinkWithoutHref is, which fails for want of href.
  EXPECT_THAT(configuration.sidebarItems(),
              ElementsAre(SidebarItem(PredefinedSidebarItem::Operations),
                          SidebarItem(PredefinedSidebarItem::Overview),
                          SidebarItem(CustomSidebarItemGroup{"More", {{"A", "/a"}}}),
                          SidebarItem(PredefinedSidebarItem::Resources),
                          SidebarItem(CustomSidebarItem{"Home", "/"})));
  // url_method in the file maps to the UrlMethod layout.
  EXPECT_EQ(configuration.sidebarOperationItemLayout(), SidebarOperationItemLayout::UrlMethod);
}

TEST(ConfigurationReading, LocalesDropRepeatsAndDefaultToTheFirst) {
  // The repeated en is dropped and the first occurrence keeps its place; with no default_locale
  // given, the first locale becomes the default.
  Configuration const first = read(R"({"i18n": {"locales": ["en", "de", "en"]}})");
  EXPECT_THAT(first.locales(), ElementsAre("en", "de"));
  EXPECT_EQ(first.defaultLocale(), "en");
  // The default locale is unprefixed unless prefix_default_locale says true.
  EXPECT_FALSE(first.prefixDefaultLocale());

  Configuration const chosen = read(
      R"({"i18n": {"locales": ["en", "de"], "default_locale": "de", "prefix_default_locale": true}})");
  EXPECT_THAT(chosen.locales(), ElementsAre("en", "de"));
  EXPECT_EQ(chosen.defaultLocale(), "de");
  // Naming de as default_locale keeps the list order; only the default changes.
  EXPECT_TRUE(chosen.prefixDefaultLocale());
}

TEST(ConfigurationReading, RequestCodeExamplesListTheVariantsTurnedOn) {
  // A list turns on only the variants it names; false turns both off.
  Configuration const listed = read(R"({"request_code_examples": ["vanilla_js"]})");
  // Leaving curl out of the list turns it off, though it is on by default.
  EXPECT_FALSE(listed.generateRequestCode(RequestBodyExampleVariant::Curl));
  EXPECT_TRUE(listed.generateRequestCode(RequestBodyExampleVariant::VanillaJs));
  Configuration const off = read(R"({"request_code_examples": false})");
  EXPECT_FALSE(off.generateRequestCode(RequestBodyExampleVariant::Curl));
  EXPECT_FALSE(off.generateRequestCode(RequestBodyExampleVariant::VanillaJs));
}

TEST(ConfigurationReading, TemplatePackageSetsNameAndImportRootButKeepsVersionAndImports) {
  Configuration const configuration = read(R"({"template": {"package": "my-theme"}})");
  // templatePackageDir takes the same text as the name.
  EXPECT_EQ(configuration.templatePackageName(), "my-theme");
  EXPECT_EQ(configuration.templatePackageDir(), "my-theme");
  // ^0.1.0 is the default version spec, unchanged by setting only the package.
  EXPECT_EQ(configuration.templatePackageSpec(), "^0.1.0");
  EXPECT_EQ(configuration.templateImports().at("Layout"), "src/layouts/Layout.astro");
}

TEST(ConfigurationReading, PagesHtmlAndExampleSwitches) {
  Configuration const configuration = read(R"({"html_title_prefix": "API",
      "html_meta": {"author": "Ann"}, "pages": false, "operations": "group",
      "resources": "separate", "search": false, "changelog": true,
      "openapi_schema": "site-docs/openapi.yaml", "use_request_body_examples": false,
      "generate_response_schema": false, "use_response_examples": false,
      "fail_on_generator_error": true})");
  EXPECT_EQ(configuration.htmlTitlePrefix(), "API");
  EXPECT_EQ(configuration.htmlMetaAuthor(), "Ann");
  // keywords is not in html_meta, so it reads as nullopt, not as an empty string.
  EXPECT_EQ(configuration.htmlMetaKeywords(), std::nullopt);
  EXPECT_FALSE(configuration.generatePages());
  EXPECT_EQ(configuration.operationGranularity(), OperationGranularity::Group);
  EXPECT_EQ(configuration.resourceGranularity(), ResourceGranularity::Separate);
  EXPECT_FALSE(configuration.generateSearchPage());
  EXPECT_TRUE(configuration.generateChangelogPage());
  // A string openapi_schema is kept as the path, relative to the output folder as the error cases
  // require.
  EXPECT_EQ(configuration.copyOpenAPISchema(),
            (std::variant<bool, std::string>(std::string("site-docs/openapi.yaml"))));
  EXPECT_FALSE(configuration.useRequestBodyExamples());
  EXPECT_FALSE(configuration.generateResponseSchema());
  EXPECT_FALSE(configuration.useResponseExamples());
  EXPECT_TRUE(configuration.failOnGeneratorError());
}

// The section text starts on line 4 of the configuration file; the message names the line of the
// offending value.
struct ErrorCase {
  // Suffix of the generated test name.
  char const* name;
  // The doc_html section text, spliced into a configuration by jsonConfig or yamlConfig.
  char const* section;
  // What follows "Error reading configuration file" in the expected message.
  char const* message;
};

std::string jsonConfig(std::string const& section) {
  return "{\n  \"commands\": {\n    \"generate\": {\n      \"doc_html\": " + section +
         "\n    }\n  }\n}\n";
}

ErrorCase const kJsonErrorCases[] = {
    {"CapitalisedGranularity", "{\n\"operations\": \"Group\"}",
     "(line 5): Unrecognized operation granularity"},
    {"UnknownResourceGranularity", "{\n\n\"resources\": \"group\"}",
     "(line 6): Unrecognized resource granularity"},
    {"SchemaCopyOfWrongKind", "{\n\"openapi_schema\": 1}",
     "(line 5): openapi_schema must be a boolean or a string"},
    {"SchemaCopyOutsideOutput", "{\n\"openapi_schema\": \"../api.yaml\"}",
     "(line 5): openapi_schema must be a relative path inside the output folder"},
    {"SchemaCopyAbsolute", "{\n\"openapi_schema\": \"/tmp/api.yaml\"}",
     "(line 5): openapi_schema must be a relative path inside the output folder"},
    {"SchemaCopyNamesNoFile", "{\n\"openapi_schema\": \"\"}",
     "(line 5): openapi_schema must be a relative path inside the output folder"},
    {"SchemaCopyNamesADirectory", "{\n\"openapi_schema\": \"site-docs/.\"}",
     "(line 5): openapi_schema must be a relative path inside the output folder"},
    {"TemplatePackageThatWouldEndAScriptString",
     "{\"template\": {\n\"package\": \"x', process.exit(), '\"}}",
     "(line 5): template package must not contain quotes, backslashes or control characters"},
    {"MissingPredefinedItemAtSidebar",
     "{\"sidebar\":\n{\"items\": [\"overview\", \"operations\"]}}",
     "(line 5): Missing predefined sidebar item: resources"},
    {"EmptySidebarMissesOverview", "{\"sidebar\":\n{\"items\": []}}",
     "(line 5): Missing predefined sidebar item: overview"},
    {"DuplicatePredefinedItemAtElement",
     "{\"sidebar\": {\"items\": [\"overview\", \"operations\",\n\"overview\", \"resources\"]}}",
     "(line 5): Duplicate predefined sidebar item: overview"},
    {"UnknownPredefinedItem", "{\"sidebar\": {\"items\": [\n\"overviews\"]}}",
     "(line 5): Unrecognized predefined sidebar item"},
    {"LinkWithoutHref", "{\"sidebar\": {\"items\": [\n{\"text\": \"A\"}]}}",
     "(line 5): Required property 'href' is missing."},
    {"NumberAsSidebarItem", "{\"sidebar\": {\"items\": [\n5]}}", "(line 5): Invalid sidebar item"},
    {"GroupWithNonObjectLink",
     "{\"sidebar\": {\"items\": [\"overview\", \"operations\", \"resources\",\n"
     "{\"type\": \"group\", \"text\": \"G\", \"items\": [1]}]}}",
     "(line 5): Custom navigation item must be an object"},
    {"BadItemLayout", "{\"sidebar\": {\n\"operation_item_layout\": \"table\"}}",
     "(line 5): Invalid operation item layout"},
    {"EmptyLocales", "{\"i18n\": {\"locales\":\n[]}}", "(line 5): Locales array cannot be empty"},
    {"LocaleNotAString", "{\"i18n\": {\"locales\": [\n1]}}", "(line 5): Locale must be a string"},
    {"LocaleNotIso", "{\"i18n\": {\"locales\": [\n\"EN\"]}}",
     "(line 5): Not a valid ISO 639-1 language code"},
    {"DefaultLocaleNotListed", "{\"i18n\": {\"default_locale\":\n\"en\"}}",
     "(line 5): Value of the default_locale is not in the locales array"},
    {"PrefixWithoutLocales", "{\"i18n\":\n{\"prefix_default_locale\": true}}",
     "(line 5): When prefix_defule_locale is used, default_locale must also be set"},
    {"RequestCodeExampleNotAString", "{\"request_code_examples\": [\n1]}",
     "(line 5): Request code example must be a string"},
    {"UnknownRequestCodeExample", "{\"request_code_examples\": [\n\"wget\"]}",
     "(line 5): Invalid request body example variant"},
    {"RequestCodeExamplesAsText", "{\"request_code_examples\":\n\"curl\"}",
     "(line 5): request_code_examples must be an array or a boolean"},
    {"FlagOfWrongKind", "{\"pages\": true,\n\"search\": \"yes\"}",
     "(line 5): A boolean value is expected for 'search'."},
    {"TextOfWrongKind", "{\"html_meta\": {\"author\": \"A\",\n\"keywords\": [\"k\"]}}",
     "(line 5): A string value is expected for 'keywords'."},
    {"ObjectOfWrongKind", "{\"search\": true,\n\"sidebar\": [\"overview\"]}",
     "(line 5): An object value is expected for 'sidebar'."},
    {"ListOfWrongKind", "{\"i18n\": {\"default_locale\": \"en\",\n\"locales\": \"en\"}}",
     "(line 5): An array value is expected for 'locales'."},
    {"LinkTextOfWrongKind", "{\"sidebar\": {\"items\": [{\"href\": \"/\",\n\"text\": 1}]}}",
     "(line 5): A string value is expected for 'text'."},
};

// Runs a whole generation with the pets document and a bad configuration through SiteFolder, whose
// failure gives back the error message.
class JsonConfigurationErrors : public test::SiteFolder,
                                public ::testing::WithParamInterface<ErrorCase> {};

// The JSON reader knows every value's line, so each message carries one counted from 1.
TEST_P(JsonConfigurationErrors, NameTheValuesLineCountedFromOne) {
  // Files staying empty shows a bad configuration stops the run before any page is written.
  EXPECT_EQ(failure(test::kPetsDocument, jsonConfig(GetParam().section)),
            std::string("Error reading configuration file ") + GetParam().message);
  EXPECT_TRUE(files().empty());
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(Values, JsonConfigurationErrors, ::testing::ValuesIn(kJsonErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class ConfigurationErrors : public test::SiteFolder {};

TEST_F(ConfigurationErrors, ConfigurationWithoutTheSectionKeepsTheDefaults) {
  // A section that is no object is no section, like a missing one.
  for (std::string const& config :
       {std::string("[1]"), std::string(R"({"commands": ["generate"]})"),
        std::string(R"({"commands": {}})"), jsonConfig("[]"), jsonConfig("\"merge\"")}) {
    SCOPED_TRACE(config);
    // The five texts miss the section at each level: a root array, commands as an array, commands
    // empty, and doc_html as an array or a string.
    EXPECT_EQ(failure(test::kPetsDocument, config), "no failure");
    // An index page shows generation went on with defaults, pages included.
    EXPECT_TRUE(files().contains("src/pages/index.astro"));
  }
}

std::string yamlConfig(std::string const& section) {
  return "commands:\n  generate:\n    doc_html:\n" + section;
}

// YAML objects and arrays have a line, counted from 1 as in JSON; a scalar has none.
ErrorCase const kYamlLineCases[] = {
    {"ScalarValueHasNoLine", "      operations: Group\n", ": Unrecognized operation granularity"},
    {"SidebarObjectHasItsLine", "      sidebar:\n        items: [overview, operations]\n",
     " (line 5): Missing predefined sidebar item: resources"},
    {"SidebarElementObjectHasItsLine",
     "      sidebar:\n        items:\n          - overview\n          - text: A\n",
     " (line 7): Required property 'href' is missing."},
    {"ArrayHasItsLine", "      i18n:\n        locales: []\n",
     " (line 5): Locales array cannot be empty"},
    {"I18nObjectHasItsLine", "      i18n:\n        prefix_default_locale: true\n",
     " (line 5): When prefix_defule_locale is used, default_locale must also be set"},
};

// The same SiteFolder run as the JSON cases, with the configuration given under the name
// config.yaml.
class YamlConfigurationErrors : public test::SiteFolder,
                                public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(YamlConfigurationErrors, AreWordedWithTheValuesLineWhenKnown) {
  EXPECT_EQ(failure(test::kPetsDocument, yamlConfig(GetParam().section), "config.yaml"),
            std::string("Error reading configuration file") + GetParam().message);
}

// Named by case, as for the JSON errors.
INSTANTIATE_TEST_SUITE_P(Values, YamlConfigurationErrors, ::testing::ValuesIn(kYamlLineCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
