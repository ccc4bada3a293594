// Renders the site's templates with the engine and compares with the exact texts of the generated
// files. The literal callbacks here only quote, so what is checked is the templates' own text;
// escaping is the site context's and is tested with it.

#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/foundation/escape.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "corvane/template/environment.h"
#include "site_partials.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using nlohmann::json;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using tpl::Environment;

// Registers four callbacks that each read only their first argument as a string, or for
// toExpressionJson as any JSON value. toAstroAttribute reuses toJsonLiteral, so attributes come
// out JSON-quoted. toExpressionJson returns the argument's JSON dump as a string.
void addQuotingCallbacks(Environment& env) {
  env.add_callback("toJavaScriptLiteral", [](tpl::Arguments& args) {
    return json(toJavaScriptLiteral(args.at(0)->get<std::string>()));
  });
  env.add_callback("toJsonLiteral", [](tpl::Arguments& args) {
    return json(toJsonLiteral(args.at(0)->get<std::string>()));
  });
  env.add_callback("toAstroAttribute", [](tpl::Arguments& args) {
    return json(toJsonLiteral(args.at(0)->get<std::string>()));
  });
  env.add_callback("toExpressionJson",
                   [](tpl::Arguments& args) { return json(args.at(0)->dump()); });
}

// The transcribed texts have fixed sizes; a size that differs means a copy drifted.
TEST(SiteTemplateTexts, HaveTheirSizes) {
  struct Row {
    std::string_view text;
    std::size_t size;
  };
  // Each size is the byte length of that resource text, so any edit to one of these templates must
  // update its row here.
  Row const rows[] = {
      {resources::search_page, 867},        {resources::sidebar, 1048},
      {resources::sidebar_operations, 702}, {resources::sidebar_resources, 420},
      {resources::single_page, 827},        {resources::ungrouped_operations_page, 430},
      {resources::typescript_config, 291},  {resources::astro_config, 2370},
      {resources::tailwind_config, 403},    {resources::changelog_page, 350},
      {resources::operation_page, 379},     {resources::operation_usage, 422}};
  for (auto const& row : rows) {
    // The first 80 characters of the text show which row failed.
    SCOPED_TRACE(row.text.substr(0, 80));
    EXPECT_EQ(row.text.size(), row.size);
  }
}

// Every test gets a fresh environment with the quoting callbacks and the site partials, so
// templates that include partials can render.
class SiteTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    addQuotingCallbacks(env_);
    addSitePartials(env_);
  }

  // The shared minimum for pages. It holds html.title, the package directory, the template import
  // specifiers (already quoted, since they are inserted verbatim after "from"), and the Sidebar
  // component import.
  static json pageData() {
    return json::parse(R"({"html": {"title": "Index"}, "template": {"packageDir": "@p/t",
        "imports": {"Layout": "'@p/Layout.astro'", "Header": "'@p/Header.astro'",
        "Group": "'@p/Group.astro'", "astroConfig": "'@p/t/astro.config.mjs'"}},
        "imports": [{"name": "Sidebar", "path": "@components/Sidebar.astro"}]})");
  }

  // The expected output up to the slots. It has front matter with Layout, Header and the given
  // imports, then a Layout tag carrying title="Index" followed by four empty attribute lines, then
  // the Header and Sidebar slots.
  static std::string frame(std::string_view imports) {
    return "---\nimport Layout from '@p/Layout.astro';\nimport Header from '@p/Header.astro';\n" +
           std::string(imports) +
           "\n---\n\n<Layout     \n    title=\"Index\"\n    \n    \n    \n    \n>\n"
           "    <Header slot=\"header\" />\n    <Sidebar slot=\"sidebar\" />\n";
  }

  Environment env_;
};

// Component imports come after Group and Sidebar, in data order. Each group becomes a Group
// element holding its operations. Ungrouped operations follow the groups, and resources are
// wrapped in a Group named "Resources".
TEST_F(SiteTemplates, SinglePage) {
  json data = pageData();
  for (auto const* name :
       {"Overview", "Operation_ListPets", "Operation_GetPet", "Operation_Ping", "Resource_Pet"}) {
    data["imports"].push_back(
        {{"name", name}, {"path", std::string("@components/") + name + ".astro"}});
  }
  data["operationGroups"] = json::parse(
      R"([{"name": "pets", "operations": ["Operation_ListPets", "Operation_GetPet"]}])");
  data["operations"] = {"Operation_Ping"};
  data["resources"] = {"Resource_Pet"};
  EXPECT_EQ(env_.render(resources::single_page, data),
            "---\nimport Layout from '@p/Layout.astro';\nimport Header from '@p/Header.astro';\n"
            "import Group from '@p/Group.astro';\n"
            "import Sidebar from '@components/Sidebar.astro';\n"
            "import Overview from '@components/Overview.astro';\n"
            "import Operation_ListPets from '@components/Operation_ListPets.astro';\n"
            "import Operation_GetPet from '@components/Operation_GetPet.astro';\n"
            "import Operation_Ping from '@components/Operation_Ping.astro';\n"
            "import Resource_Pet from '@components/Resource_Pet.astro';\n"
            "\n---\n\n<Layout     \n    title=\"Index\"\n    \n    \n    \n    \n>\n"
            "    <Header slot=\"header\" />\n    <Sidebar slot=\"sidebar\" />\n"
            "    <Overview />\n    <Group name=\"pets\">\n        <Operation_ListPets />\n"
            "        <Operation_GetPet />\n    </Group>\n    <Operation_Ping />\n"
            "    <Group name=\"Resources\">\n        <Resource_Pet />\n    </Group>\n</Layout>\n");
}

// With html null the title line is left blank. The locale selector string is placed raw into
// Header's i18n expression. An empty groups list, an empty operations list and resources set to
// false produce no Group, yet an Overview element is still written even though no Overview import
// is listed.
TEST_F(SiteTemplates, SinglePageWithoutResourcesOrGroups) {
  json data = pageData();
  data["html"] = nullptr;
  data["localeSelectorData"] = R"({"options":[]})";
  data["operationGroups"] = json::array();
  data["operations"] = json::array();
  data["resources"] = false;
  EXPECT_EQ(
      env_.render(resources::single_page, data),
      "---\nimport Layout from '@p/Layout.astro';\nimport Header from '@p/Header.astro';\n"
      "import Group from '@p/Group.astro';\nimport Sidebar from '@components/Sidebar.astro';\n"
      "\n---\n\n<Layout     \n    \n    \n    \n    \n    \n>\n"
      "    <Header slot=\"header\" i18n={ {\"options\":[]} }/>\n"
      "    <Sidebar slot=\"sidebar\" />\n    <Overview />\n    </Layout>\n");
}

// Each operation is written between blank indented lines, and no Group import appears in this
// page.
TEST_F(SiteTemplates, UngroupedOperationsPage) {
  json data = pageData();
  data["operations"] = {"Operation_A", "Operation_B"};
  EXPECT_EQ(env_.render(resources::ungrouped_operations_page, data),
            frame("import Sidebar from '@components/Sidebar.astro';\n") +
                "    \n    <Operation_A />\n    \n    <Operation_B />\n    \n</Layout>\n");
}

// Only checks that no template throws, with one data object that supplies every key the pages
// read. It then checks the sidebar's item rendering in detail.
TEST_F(SiteTemplates, EveryPageRenders) {
  json data = pageData();
  data["template"]["imports"] = json::object();
  for (auto const* name : {"Layout",
                           "Header",
                           "Group",
                           "Resource",
                           "Property",
                           "ResourceUsageList",
                           "ResourceUsageEntry",
                           "SearchForm",
                           "SearchResults",
                           "SearchEntry",
                           "Sidebar",
                           "CustomItemGroup",
                           "CustomItem",
                           "OverviewItem",
                           "OperationsWrapper",
                           "OperationItem",
                           "OperationItemGroup",
                           "ResourcesWrapper",
                           "ResourceItem",
                           "OperationUsageList",
                           "OperationUsageEntry"}) {
    data["template"]["imports"][name] = std::string("'") + name + "'";
  }
  // update merges these keys into the page data and overwrites any that clash.
  data.update(json::parse(R"({"id": "resource_Pet", "name": "Pet", "type": "object",
      "minimum": 1, "enum": ["a", "b"], "description": "<p>A pet</p>",
      "properties": [{"name": "id", "type": "integer", "required": true, "maximum": 9}],
      "usageComponentName": "ResourceUsage_Pet", "usageComponentImport": "@components/u.astro",
      "resources": ["Resource_Pet"], "resourceName": "Resource_Pet",
      "usages": [{"href": "/#a", "label": "get /a"}], "operations": [{"method": "GET",
      "url": "/a", "href": "/#a", "summary": "S"}], "httpMethods": ["GET"],
      "items": ["overview", "operations", "resources", {"type": "group", "text": "G",
      "items": [{"type": "item", "text": "T", "href": "h"}]}, {"type": "item", "text": "X",
      "href": "y"}], "overviewUrl": "/#overview", "hasCustomItems": true,
      "hasCustomGroups": true, "operationGroups": [], "operationName": "Operation_A"})"));
  for (std::string_view const text :
       {resources::resource, resources::resource_index_page, resources::resource_page,
        resources::resource_usage, resources::search_page, resources::sidebar,
        resources::changelog_page, resources::operation_page, resources::operation_usage,
        resources::operation_index_page, resources::tailwind_config,
        resources::typescript_config}) {
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_NO_THROW(env_.render(text, data));
  }
  // In the sidebar, "overview" becomes OverviewItem with overviewUrl, and "operations" and
  // "resources" become their list components. A group becomes CustomItemGroup, with each child
  // marked nested, and a plain item becomes CustomItem.
  std::string const sidebar = env_.render(resources::sidebar, data);
  EXPECT_THAT(sidebar, HasSubstr("    <OverviewItem href=\"/#overview\" />\n    \n    \n"
                                 "    <Operations />\n    \n    \n    <Resources />\n"));
  EXPECT_THAT(sidebar, HasSubstr("<CustomItemGroup text=\"G\">\n        \n"
                                 "        <CustomItem text=\"T\" href=\"h\" nested />\n"
                                 "    </CustomItemGroup>\n"));
  EXPECT_THAT(sidebar,
              HasSubstr("<CustomItem text=\"X\" href=\"y\" />\n    \n    \n</SidebarBase>"));
}

// Operations that belong to a group are nested in an OperationItemGroup whose summary is the group
// name. Ungrouped operations go in the "operations" slot. Values such as "<absent>" pass through
// unescaped, because these callbacks only quote.
TEST_F(SiteTemplates, SidebarLists) {
  auto const data = json::parse(R"({"template": {"imports": {"OperationsWrapper": "'W'",
      "OperationItem": "'I'", "OperationItemGroup": "'G'", "ResourcesWrapper": "'R'",
      "ResourceItem": "'RI'"}}, "operationGroups": [{"name": "pets", "operations": [
      {"href": "/#a", "method": "get", "url": "/a", "summary": "<absent>", "layout": "summary"}]}],
      "operations": [{"href": "/#b", "method": "put", "url": "/b", "summary": "B",
      "layout": "summary"}], "resources": [{"name": "Pet", "url": "/#r"}]})");
  EXPECT_EQ(
      env_.render(resources::sidebar_operations, data),
      "---\nimport OperationsWrapper from 'W';\nimport OperationItem from 'I';\n"
      "import OperationItemGroup from 'G';\n---\n\n<OperationsWrapper>\n"
      "    <OperationItemGroup summary=\"pets\">\n        <OperationItem\n"
      "            href=\"/#a\"\n            method=\"get\"\n            url=\"/a\"\n"
      "            summary=\"<absent>\"\n            layout=\"summary\"\n        />\n"
      "    </OperationItemGroup>\n    \n\n    <OperationItem\n        href=\"/#b\"\n"
      "        method=\"put\"\n        url=\"/b\"\n        summary=\"B\"\n"
      "        layout=\"summary\"\n        slot=\"operations\"\n    />\n</OperationsWrapper>");
  EXPECT_EQ(
      env_.render(resources::sidebar_resources, data),
      "---\nimport ResourceWrapper from 'R';\nimport ResourceItem from 'RI';\n---\n\n"
      "<ResourceWrapper>\n    <ResourceItem title=\"Pet\" url=\"/#r\" />\n</ResourceWrapper>");
}

// With no locales the config just re-exports the base config.
TEST_F(SiteTemplates, AstroConfigWithoutLocales) {
  EXPECT_EQ(env_.render(resources::astro_config, pageData()),
            "\nimport baseConfig from '@p/t/astro.config.mjs';\n\n\nexport default baseConfig;\n");
}

// With locales, defineConfig spreads the base config and adds i18n. The locale strings come out
// single-quoted via toJavaScriptLiteral, and prefixDefaultLocale prints as the literal false.
TEST_F(SiteTemplates, AstroConfigWithLocales) {
  json data = pageData();
  data["locales"] = {"en", "de"};
  data["defaultLocale"] = "en";
  data["prefixDefaultLocale"] = false;
  EXPECT_EQ(env_.render(resources::astro_config, data),
            "import { defineConfig } from 'astro/config';\n"
            "import baseConfig from '@p/t/astro.config.mjs';\n\nexport default defineConfig({\n"
            "    ...baseConfig,\n    i18n: {\n        locales: ['en', 'de'],\n"
            "        defaultLocale: 'en',\n        routing: {\n"
            "            prefixDefaultLocale: false\n        }\n    }\n});\n");
}

// Chunked or not, the configuration exported is the one with the chunks, and with locales it is
// the one the routing extends.
TEST_F(SiteTemplates, AstroConfigInChunks) {
  // nlohmann objects sort their keys, so components-0 is listed before components-1. The message
  // counts two chunks, and toJavaScriptLiteral turns "it's.astro" into 'it\'s.astro'.
  json data = pageData();
  data["componentChunks"] = {{"components-0", {"operations/A.astro", "it's.astro"}},
                             {"components-1", {"parts/index_1.astro"}}};
  std::string const plain = env_.render(resources::astro_config, data);
  EXPECT_THAT(plain, StartsWith("\nimport { fileURLToPath } from 'node:url';\n"
                                "import baseConfig from '@p/t/astro.config.mjs';\n"));
  EXPECT_THAT(plain, HasSubstr("bundled in 2 chunks"));
  EXPECT_THAT(plain, HasSubstr("const componentChunks = {\n"
                               "    'components-0': [\n"
                               "        'operations/A.astro',\n"
                               "        'it\\'s.astro',\n"
                               "    ],\n"
                               "    'components-1': [\n"
                               "        'parts/index_1.astro',\n"
                               "    ],\n"
                               "};\n"));
  EXPECT_THAT(plain, EndsWith("\nexport default chunkedConfig;\n"));
  // Adding locales to the chunked data moves the defineConfig import to the top and makes the
  // exported config spread chunkedConfig.
  data["locales"] = {"en", "de"};
  data["defaultLocale"] = "en";
  data["prefixDefaultLocale"] = false;
  std::string const routed = env_.render(resources::astro_config, data);
  EXPECT_THAT(routed, StartsWith("import { defineConfig } from 'astro/config';\n"
                                 "import { fileURLToPath } from 'node:url';\n"));
  EXPECT_THAT(routed, HasSubstr("export default defineConfig({\n    ...chunkedConfig,\n"));
}

// When defaultLocale is given, the middleware stores it in locals.i18n. Without it, the handler
// ignores its first argument and only calls next.
TEST_F(SiteTemplates, I18nMiddleware) {
  std::string const text(resources::i18n_middleware);
  EXPECT_EQ(env_.render(text, json{{"defaultLocale", "en"}}),
            "\n\nexport function onRequest ({ locals }, next) {\n  locals.i18n = {\n"
            "    defaultLocale: 'en',\n  };\n  return next();\n};\n\n\n");
  EXPECT_EQ(env_.render(text, json::object()),
            "\n\nexport function onRequest (_, next) {\n  return next();\n};\n\n\n");
}

// The package directory is inserted into both content globs, one relative to two levels up and one
// to the current directory.
TEST_F(SiteTemplates, TailwindConfigInsertsPackageDirectory) {
  std::string const text = env_.render(resources::tailwind_config, pageData());
  EXPECT_THAT(text, HasSubstr("    '../../node_modules/@p/t/src/**/*.{astro,html,js,md,mdx,ts}',\n"
                              "    './node_modules/@p/t/src/**/*.{astro,html,js,md,mdx,ts}',\n"));
  EXPECT_TRUE(text.ends_with("  plugins: [],\n}"));
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
