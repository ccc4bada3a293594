// The site target's file plan for every granularity and locale layout, the project files it
// writes byte for byte, the copy of the document, runs that fail without writing anything, an
// operation page as the whole target writes it, and samples nesting deeper than JSON is written.

#include "corvane/openapi_generator_doc_html/plugin.h"

#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/strings.h"
#include "site_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using Files = std::set<std::string>;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Groups the tests on which files a run writes; `generate`, `files`, `output`, `failure` and
// `path` all come from `test::SiteFolder`.
class SitePlan : public test::SiteFolder {};

// With no arguments, `generate` runs on its own defaults. Each operation and each schema then gets
// both a component and a usage component, and the only pages are index and search.
TEST_F(SitePlan, DefaultRunWritesExactlyTheSinglePageSite) {
  generate();
  EXPECT_EQ(
      files(),
      (Files{"astro.config.mjs", "package.json", "src/components/Overview.astro",
             "src/components/Sidebar.astro", "src/components/operation_usage/ListPets.astro",
             "src/components/operation_usage/_pets__petId__get.astro",
             "src/components/operations/ListPets.astro",
             "src/components/operations/_pets__petId__get.astro",
             "src/components/schema_usage/ErrorBody.astro", "src/components/schema_usage/Pet.astro",
             "src/components/schemas/ErrorBody.astro", "src/components/schemas/Pet.astro",
             "src/components/sidebar/Operations.astro", "src/components/sidebar/Resources.astro",
             "src/pages/index.astro", "src/pages/search.astro", "tailwind.config.cjs",
             "tsconfig.json"}));
}

// The components of one locale, under its prefix directory.
Files components(std::string const& prefix) {
  // The twelve components every locale gets. A non-empty prefix carries its own trailing slash, so
  // "de/" yields "src/components/de/Overview.astro".
  Files result;
  for (char const* name :
       {"Overview", "Sidebar", "operation_usage/ListPets", "operation_usage/_pets__petId__get",
        "operations/ListPets", "operations/_pets__petId__get", "schema_usage/ErrorBody",
        "schema_usage/Pet", "schemas/ErrorBody", "schemas/Pet", "sidebar/Operations",
        "sidebar/Resources"}) {
    result.insert("src/components/" + prefix + name + ".astro");
  }
  return result;
}

// One pairing of the `operations` and `resources` settings with the page paths it must produce.
struct GranularityCase {
  char const* name;
  char const* operations;
  char const* resources;
  // The pages of one locale besides search.
  std::vector<char const*> pages;
};

// All six pairings. "separate" gives one page per item, kebab-cased: ListPets becomes
// operations/list-pets and ErrorBody becomes resources/error-body. "group" adds groups/pet_store
// and an operations page. "merge" for both leaves only index.
GranularityCase const kGranularityCases[] = {
    {"MergeMerge", "merge", "merge", {"index"}},
    {"MergeSeparate",
     "merge",
     "separate",
     {"index", "operations", "resources/error-body", "resources/pet"}},
    {"GroupMerge", "group", "merge", {"index", "groups/pet_store", "operations", "resources"}},
    {"GroupSeparate",
     "group",
     "separate",
     {"index", "groups/pet_store", "operations", "resources/error-body", "resources/pet"}},
    {"SeparateMerge",
     "separate",
     "merge",
     {"index", "operations/list-pets", "operations/pets-pet-id-get", "resources"}},
    {"SeparateSeparate",
     "separate",
     "separate",
     {"index", "operations/list-pets", "operations/pets-pet-id-get", "resources/error-body",
      "resources/pet"}},
};

// Where one locale setup puts its files: each entry of `prefixes` is the directory of one locale's
// components and pages, while `rootIndex` and `middleware` mark the two files outside them.
struct LocaleLayout {
  char const* name;
  // The text is spliced in right after the `resources` member inside the doc_html object, which is
  // why each non-empty value starts with a comma.
  char const* i18n;  // the "i18n" member, or "" for none
  std::vector<char const*> prefixes;
  bool rootIndex;
  bool middleware;
};

// The default locale stays unprefixed ("") unless `prefix_default_locale` is set. Middleware
// appears in exactly the two-locale cases, and a root index page in exactly the prefixed ones.
LocaleLayout const kLocaleLayouts[] = {
    {"NoLocale", "", {""}, false, false},
    {"TwoLocales", R"(, "i18n": {"locales": ["en", "de"]})", {"", "de/"}, false, true},
    {"TwoLocalesPrefixed",
     R"(, "i18n": {"locales": ["en", "de"], "prefix_default_locale": true})",
     {"en/", "de/"},
     true,
     true},
    // A single prefixed locale still gets the root page that redirects to it.
    {"OneLocalePrefixed",
     R"(, "i18n": {"locales": ["en"], "prefix_default_locale": true})",
     {"en/"},
     true,
     false},
    {"OneLocale", R"(, "i18n": {"locales": ["en"]})", {""}, false, false},
};

class FilePlan : public test::SiteFolder,
                 public ::testing::WithParamInterface<std::tuple<GranularityCase, LocaleLayout>> {};

TEST_P(FilePlan, WritesEveryPlannedFileAndNothingElse) {
  auto const& [granularity, layout] = GetParam();
  // Builds the run configuration. For MergeSeparate with NoLocale it is {"commands": {"generate":
  // {"doc_html": {"operations": "merge", "resources": "separate"}}}}.
  generate(test::kPetsDocument, std::string(R"({"commands": {"generate": {"doc_html": {)") +
                                    R"("operations": ")" + granularity.operations +
                                    R"(", "resources": ")" + granularity.resources + "\"" +
                                    layout.i18n + "}}}}");
  // The project files are written once, at the output root, whatever the locale layout.
  Files expected{"astro.config.mjs", "package.json", "tailwind.config.cjs", "tsconfig.json"};
  // Each element is converted to `std::string` so that the `+` concatenations below build strings
  // rather than doing pointer arithmetic.
  for (std::string const prefix : layout.prefixes) {
    expected.merge(components(prefix));
    expected.insert("src/pages/" + prefix + "search.astro");
    for (std::string const page : granularity.pages) {
      expected.insert("src/pages/" + prefix + page + ".astro");
    }
  }
  if (layout.rootIndex) expected.insert("src/pages/index.astro");
  if (layout.middleware) expected.insert("src/middleware/index.ts");
  // Exact set equality: a missing file and an unplanned extra file both fail the case.
  EXPECT_EQ(files(), expected);
}

// Six granularities times five layouts gives thirty cases, each named by joining both names, e.g.
// GroupMergeTwoLocalesPrefixed.
INSTANTIATE_TEST_SUITE_P(GranularitiesAndLocales, FilePlan,
                         ::testing::Combine(::testing::ValuesIn(kGranularityCases),
                                            ::testing::ValuesIn(kLocaleLayouts)),
                         [](auto const& paramInfo) {
                           return std::string(std::get<0>(paramInfo.param).name) +
                                  std::get<1>(paramInfo.param).name;
                         });

// `"pages": false` drops every page, including search, changelog and the root index, even with
// prefixed locales. The components of both locales and the middleware are still written.
TEST_F(SitePlan, WithoutPagesOnlyComponentsAndProjectFilesAreWritten) {
  generate(test::kPetsDocument,
           R"({"commands": {"generate": {"doc_html": {"pages": false, "operations": "group",
               "changelog": true, "openapi_schema": true,
               "i18n": {"locales": ["en", "de"], "prefix_default_locale": true}}}}})");
  Files expected = components("en/");
  expected.merge(components("de/"));
  expected.insert({"astro.config.mjs", "package.json", "tailwind.config.cjs", "tsconfig.json",
                   "src/middleware/index.ts"});
  EXPECT_EQ(files(), expected);
}

// Changelog and search are switched independently: the changelog page exists with search turned
// off.
TEST_F(SitePlan, ChangelogWithoutSearch) {
  generate(test::kPetsDocument,
           R"({"commands": {"generate": {"doc_html": {"search": false, "changelog": true}}}})");
  EXPECT_TRUE(files().contains("src/pages/changelog.astro"));
  EXPECT_FALSE(files().contains("src/pages/search.astro"));
}

// The only operation has tag x, but the document declares no top-level tags, so grouping writes no
// group page. The index, operations, resources and search pages must still appear.
TEST_F(SitePlan, GroupsWithoutTopLevelTagsStillWriteTheOtherPages) {
  generate(R"(openapi: 3.0.3
info: {title: T, version: "1"}
paths:
  /a:
    get:
      operationId: a
      tags: [x]
      responses: {"200": {description: ok}}
)",
           R"({"commands": {"generate": {"doc_html": {"operations": "group"}}}})");
  // Keeps only the pages, since the components are pinned elsewhere.
  Files pages;
  for (auto const& file : files()) {
    if (file.starts_with("src/pages/")) pages.insert(file);
  }
  EXPECT_EQ(pages, (Files{"src/pages/index.astro", "src/pages/operations.astro",
                          "src/pages/resources.astro", "src/pages/search.astro"}));
}

TEST_F(SitePlan, CopyOfTheDocumentKeepsItsBytesAndLandsOnceBesidePackageJson) {
  generate(test::kPetsDocument,
           R"({"commands": {"generate": {"doc_html": {"openapi_schema": true,
               "i18n": {"locales": ["en", "de"]}}}}})",
           "config.json", "input/pets.yaml");
  EXPECT_EQ(output("pets.yaml"), test::kPetsDocument);
}

// A string value names the copy's path inside the output; the bytes stay those of the YAML input
// even though the name ends in .json.
TEST_F(SitePlan, CopyUnderAGivenPathInsideTheOutputKeepsTheInputFormat) {
  generate(
      test::kPetsDocument,
      R"({"commands": {"generate": {"doc_html": {"openapi_schema": "site-docs/openapi.json"}}}})");
  EXPECT_EQ(output("site-docs/openapi.json"), test::kPetsDocument);
}

// "./package.json" resolves onto the generated package.json, so the run must fail with that
// message. The empty file list shows that not even the other files were written.
TEST_F(SitePlan, CopyOntoAProjectFileIsRefusedInsteadOfOverwritten) {
  EXPECT_EQ(
      failure(test::kPetsDocument,
              R"({"commands": {"generate": {"doc_html": {"openapi_schema": "./package.json"}}}})"),
      "The schema copy " + path("out/package.json") + " clashes with the generated file " +
          path("out/package.json"));
  EXPECT_TRUE(files().empty());
}

// "getPet" and "GetPet" both map to the component name GetPet, so one of them takes the suffix _2
// instead of overwriting the other's file.
TEST_F(SitePlan, OperationsWithTheSameComponentNameGetFilesOfTheirOwn) {
  generate(R"(openapi: 3.0.3
info: {title: T, version: "1"}
paths:
  /a:
    get:
      operationId: getPet
      responses: {"200": {description: ok}}
  /b:
    get:
      operationId: GetPet
      responses: {"200": {description: ok}}
)");
  EXPECT_TRUE(files().contains("src/components/operations/GetPet.astro"));
  EXPECT_TRUE(files().contains("src/components/operations/GetPet_2.astro"));
}

// Each of . " ' < > becomes an underscore and the first letter is raised: "get.pet\"x'<y>" gives
// Get_pet_x__y_. For the schema "a-b$c", the hyphen is dropped and the next letter raised, while $
// becomes an underscore, giving AB_c.
TEST_F(SitePlan, OddOperationIdsGiveIdentifierNamesThatMatchTheirFiles) {
  generate(R"(openapi: 3.0.3
info: {title: T, version: "1"}
paths:
  /a:
    get:
      operationId: "get.pet\"x'<y>"
      responses: {"200": {description: ok}}
components:
  schemas:
    "a-b$c": {type: string}
)");
  EXPECT_TRUE(files().contains("src/components/operations/Get_pet_x__y_.astro"));
  EXPECT_TRUE(files().contains("src/components/schemas/AB_c.astro"));
}

TEST_F(SitePlan, LoneSurrogatesAreWrittenAsReplacementCharacters) {
  // JSON escapes of unpaired UTF-16 surrogates, placed in the title, descriptions, tag names,
  // parameters, enums and a security scheme name.
  std::string const document = R"({"openapi": "3.0.3",
  "info": {"title": "T \ud800", "version": "1", "description": "\udc00"},
  "tags": [{"name": "t\ud800", "description": "\udfff"}],
  "paths": {"/a": {"get": {"summary": "\ud800", "tags": ["t\ud800"],
    "parameters": [{"name": "p\ud800", "in": "query",
                    "schema": {"type": "string", "enum": ["\ud800"]}}],
    "responses": {"200": {"description": "\ud800"}}}}},
  "components": {
    "schemas": {"S": {"type": "string", "enum": ["\ud800"], "description": "\udc01"}},
    "securitySchemes": {"k": {"type": "apiKey", "name": "\ud800", "in": "header"}}}})";
  for (char const* operations : {"merge", "group"}) {
    SCOPED_TRACE(operations);
    // The input is named api.json, so the document is read as JSON, the only form these escapes
    // take here.
    generate(document,
             std::string(R"({"commands": {"generate": {"doc_html": {"operations": ")") +
                 operations + R"("}}}})",
             "config.json", "api.json");
    for (std::string const& file : files()) {
      SCOPED_TRACE(file);
      // Every written file, not just the pages that show these texts, must pass `utf8Length`
      // without an exception.
      EXPECT_NO_THROW(utf8Length(output(file)));
    }
    EXPECT_THAT(output("src/components/Overview.astro"), HasSubstr("T \xEF\xBF\xBD"));
    EXPECT_THAT(output("src/components/Overview.astro"), HasSubstr("\"name\":\"\xEF\xBF\xBD\""));
  }
}

// A content type with parameters, in any letter case, is still "application/json": the page shows
// the body, sends it in both request samples under the content type the document writes, and shows
// the response's example and schema.
TEST_F(SitePlan, JsonContentTypesWithParametersShowTheirBodiesAndResponses) {
  // The request type has a lowercase charset parameter. The response type has mixed-case letters
  // and a parameter, so a check needing exactly "application/json" would miss both.
  generate(R"(openapi: 3.0.3
info: {title: T, version: "1"}
servers: [{url: /api}]
paths:
  /pets:
    post:
      operationId: createPet
      requestBody:
        required: true
        content:
          application/json; charset=utf-8:
            schema: {type: object, required: [name], properties: {name: {type: string}}}
            example: {name: Rex}
      responses:
        "201":
          description: created
          content:
            Application/JSON; charset=UTF-8:
              schema: {type: object, properties: {id: {type: integer}}}
              example: {id: 7}
)");
  // The component file is named after the operationId with its first letter raised: createPet
  // becomes CreatePet.
  std::string const page = output("src/components/operations/CreatePet.astro");
  // The samples are written as JSON strings in the page: quotes, line breaks and braces escaped.
  for (char const* expected :
       {R"(    <RequestBody type="object" required slot="request_body">
        <Property name="name" type="string" required slot="properties">)",
        R"(<CodeBlock slot="curl" code={ "curl -L \\\n  -X POST \\\n)"
        R"(  -H 'Content-Type: application/json; charset=utf-8' \\\n)"
        R"(  /api/pets \\\n  -d '\u007b\"name\":\"Rex\"\u007d'" } />)",
        R"(    \"Content-Type\": \"application/json; charset=utf-8\",\n)"
        R"(  \u007d,\n  body: JSON.stringify(\u007b\"name\":\"Rex\"\u007d)\n)",
        R"(        <h3>201</h3>
        <CodeBlock code={ "\u007b\n  \"id\": 7\n\u007d\n" } />)",
        "        <h3>201 + Application/JSON; charset=UTF-8</h3>\n"}) {
    // The fragments cover, in turn: the required request body, the cURL sample with the request's
    // own content type, the JavaScript headers and body, the response example under its status,
    // and the schema heading, which keeps the response's own spelling.
    EXPECT_THAT(page, HasSubstr(expected));
  }
}

// Schemas S0 ... S(links - 1), each requiring the next through one kind of link, and a string at
// the end: the sample of S0 nests `links` objects and arrays.
struct RequiredChain {
  // The case name, the link template and the number of links in the chain.
  char const* name;
  char const* link;  // "{}" stands for the reference to the next schema
  int links;
};

// In fmt syntax the doubled braces are literal, and the single `{}` receives the reference. The
// required property p forces the sample to contain the next level.
constexpr char const* kPropertyLink =
    R"({{"type": "object", "required": ["p"], "properties": {{"p": {}}}}})";
// `minItems: 1` makes the sample array hold one item, so every link adds a nesting level just as
// the property link does.
constexpr char const* kItemLink = R"({{"type": "array", "minItems": 1, "items": {}}})";

// 127 levels is the deepest the JSON writer goes.
RequiredChain const kRequiredChains[] = {
    {"PropertiesAtTheDeepestLevelWritten", kPropertyLink, 127},
    {"PropertiesOneLevelDeeper", kPropertyLink, 128},
    {"ItemsAtTheDeepestLevelWritten", kItemLink, 127},
    {"ItemsOneLevelDeeper", kItemLink, 128},
};

// With links 2 and the property link, this gives S0 requiring p to S1, S1 requiring p to S2, and
// S2 a string. The sample of S0 is then two nested objects around a string.
std::string chainDocument(RequiredChain const& chain) {
  std::string schemas;
  for (int index = 0; index < chain.links; ++index) {
    std::string const next = fmt::format(R"({{"$ref": "#/components/schemas/S{}"}})", index + 1);
    // `fmt::runtime` is needed because `chain.link` is chosen at run time, so the compile-time
    // format check cannot see it.
    schemas += fmt::format(R"("S{}": {},)", index, fmt::format(fmt::runtime(chain.link), next));
  }
  // The closing string schema carries no trailing comma, which ends the list of schemas as valid
  // JSON.
  schemas += fmt::format(R"("S{}": {{"type": "string"}})", chain.links);
  // POST /x sends S0 and answers with it.
  std::string const content =
      R"({"application/json": {"schema": {"$ref": "#/components/schemas/S0"}}})";
  // Placeholder {0} is used twice, so the request body and the 200 response share one content map;
  // {1} holds the schemas.
  return fmt::format(R"({{"openapi": "3.1.0", "info": {{"title": "t", "version": "1"}},
"paths": {{"/x": {{"post": {{"operationId": "deep", "requestBody": {{"content": {0}}},
  "responses": {{"200": {{"description": "ok", "content": {0}}}}}}}}}}},
"components": {{"schemas": {{{1}}}}}}})",
                     content, schemas);
}

class DeepSamples : public test::SiteFolder, public ::testing::WithParamInterface<RequiredChain> {};

// A sample nesting deeper than JSON is written loses only its examples, each with a warning that
// says why and names the operation and the schema; the rest of the site is written.
TEST_P(DeepSamples, ASampleTooDeepForJsonIsLeftOutWithItsSchemaNamed) {
  RequiredChain const& chain = GetParam();
  ::testing::internal::CaptureStdout();
  // No configuration is given, and a JSON input name is used. The call must not throw even though
  // the samples are too deep.
  EXPECT_NO_THROW(generate(chainDocument(chain), std::nullopt, "config.json", "api.json"));
  std::string const printed = ::testing::internal::GetCapturedStdout();
  std::string const page = output("src/components/operations/Deep.astro");
  // The response's schema heading stays whatever the depth; only the examples depend on it.
  EXPECT_THAT(page, HasSubstr("<h3>200 + application/json</h3>"));
  // 127 links is the deepest written; 128 links is one level too deep.
  bool const shown = chain.links <= 127;
  // Checks the cURL sample, the JavaScript sample and the response example, each present exactly
  // when the chain fits.
  for (char const* example : {"slot=\"curl\"", "slot=\"vanilla_js\"", "<h3>200</h3>"}) {
    EXPECT_EQ(page.find(example) != std::string::npos, shown) << example;
  }
  if (shown) {
    // A chain that fits prints no warning at all.
    EXPECT_EQ(printed, "");
    return;
  }
  std::string const why = fmt::format(
      "The generated sample nests objects and arrays {} levels deep, and the JSON writer allows at "
      "most 127 (POST /x, ",
      chain.links);
  // The pointers escape each "/" inside a key as "~1", so "/x" becomes ~1x and "application/json"
  // becomes application~1json.
  std::string const request =
      why + "schema /paths/~1x/post/requestBody/content/application~1json/schema)\n";
  // Three warnings in a fixed order: cURL, then JavaScript, then the response. Both request
  // warnings name the request body schema, while the response warning names the status and its
  // schema.
  EXPECT_EQ(printed, "Cannot generate cURL request example: " + request +
                         "Cannot generate JavaScript request example: " + request +
                         "Cannot generate response example: " + why +
                         "response 200, schema "
                         "/paths/~1x/post/responses/200/content/application~1json/schema)\n");
}

INSTANTIATE_TEST_SUITE_P(LinkKindsAndDepths, DeepSamples, ::testing::ValuesIn(kRequiredChains),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Tests pinning the project files outside src, mostly byte for byte.
class ProjectFiles : public test::SiteFolder {};

TEST_F(ProjectFiles, TypeScriptConfigIsTheFixedText) {
  generate();
  EXPECT_EQ(output("tsconfig.json"), R"({
  "extends": "astro/tsconfigs/base",
  "compilerOptions": {
    "strictNullChecks": true,
    "baseUrl": "src",
    "types": [
      "astro/client"
    ],
    "paths": {
      "@components/*": [
        "components/*"
      ],
      "@layouts/*": [
        "layouts/*"
      ],
    }
  }
})");
}

// Without locales the Astro configuration keeps blank lines where the defineConfig import and the
// i18n block go, and it exports the base configuration unchanged.
TEST_F(ProjectFiles, DefaultAstroAndTailwindConfigurationsUseTheTemplatePackage) {
  generate();
  EXPECT_EQ(output("astro.config.mjs"),
            "\nimport baseConfig from '@brenholt/corvane-doc-html-template/astro.config.mjs';\n\n\n"
            "export default baseConfig;\n");
  EXPECT_EQ(output("tailwind.config.cjs"), R"(/** @type {import('tailwindcss').Config} */
export default {
  content: [
    '../../node_modules/@brenholt/corvane-doc-html-template/src/**/*.{astro,html,js,md,mdx,ts}',
    './node_modules/@brenholt/corvane-doc-html-template/src/**/*.{astro,html,js,md,mdx,ts}',
    './src/**/*.{astro,html,js,md,mdx,ts}'
  ],
  theme: {
    extend: {
      backgroundColor: {
        sidebar: '#ccc',
      }
    },
  },
  plugins: [],
})");
}

// The one template package setting moves the Astro import, both Tailwind content globs and the
// package.json dependency together.
TEST_F(ProjectFiles, OtherTemplatePackageMovesBothConfigurations) {
  generate(test::kPetsDocument,
           R"({"commands": {"generate": {"doc_html": {"template": {"package": "my-theme"}}}}})");
  EXPECT_THAT(output("astro.config.mjs"),
              HasSubstr("import baseConfig from 'my-theme/astro.config.mjs';\n"));
  EXPECT_THAT(output("tailwind.config.cjs"),
              HasSubstr("    '../../node_modules/my-theme/src/**/*.{astro,html,js,md,mdx,ts}',\n"
                        "    './node_modules/my-theme/src/**/*.{astro,html,js,md,mdx,ts}',\n"));
  EXPECT_THAT(output("package.json"), HasSubstr("    \"my-theme\": \"^0.1.0\",\n"));
}

// With locales, the base configuration is spread into defineConfig, followed by the locales, the
// chosen default and the prefix flag.
TEST_F(ProjectFiles, AstroConfigurationRoutesTheLocales) {
  generate(test::kPetsDocument, R"({"commands": {"generate": {"doc_html": {
      "i18n": {"locales": ["en", "de"], "default_locale": "de", "prefix_default_locale": true}}}}})");
  EXPECT_EQ(output("astro.config.mjs"),
            "import { defineConfig } from 'astro/config';\n"
            "import baseConfig from '@brenholt/corvane-doc-html-template/astro.config.mjs';\n\n"
            "export default defineConfig({\n    ...baseConfig,\n    i18n: {\n"
            "        locales: ['en', 'de'],\n        defaultLocale: 'de',\n        routing: {\n"
            "            prefixDefaultLocale: true\n        }\n    }\n});\n");
}

// Even one locale gets the i18n block, with `en` as its default and `prefixDefaultLocale` false.
TEST_F(ProjectFiles, OneLocaleStillGetsTheRoutingBlock) {
  generate(test::kPetsDocument,
           R"({"commands": {"generate": {"doc_html": {"i18n": {"locales": ["en"]}}}}})");
  EXPECT_THAT(output("astro.config.mjs"),
              HasSubstr("        locales: ['en'],\n        defaultLocale: 'en',\n"
                        "        routing: {\n            prefixDefaultLocale: false\n"));
}

TEST_F(ProjectFiles, PackageJsonEscapesTheNameAndEndsWithTheBrace) {
  // The fifth argument is the site name. Its quotes must be JSON-escaped in package.json.
  generate(test::kPetsDocument, std::nullopt, "config.json", "api.yaml", "my \"site\"");
  EXPECT_EQ(output("package.json"), R"({
  "name": "my \"site\"",
  "type": "module",
  "private": true,
  "version": "0.1.0",
  "scripts": {
    "dev": "astro dev",
    "start": "astro dev",
    "build": "astro check && astro build",
    "preview": "astro preview",
    "astro": "astro"
  },
  "dependencies": {
    "@brenholt/corvane-doc-html-template": "^0.1.0",
    "@astrojs/check": "^0.3.4",
    "@astrojs/tailwind": "^5.1.0",
    "astro": "^4.0.8",
    "astro-icon": "^1.0.1",
    "tailwindcss": "^3.4.0",
    "typescript": "^5.3.3"
  }
})");
}

// The middleware hands the configured default locale, "de" here, to each request through `locals`.
// The root index is front matter only.
TEST_F(ProjectFiles, MiddlewareAndRootIndexOfAPrefixedSite) {
  generate(test::kPetsDocument, R"({"commands": {"generate": {"doc_html": {
      "i18n": {"locales": ["en", "de"], "default_locale": "de", "prefix_default_locale": true}}}}})");
  EXPECT_EQ(output("src/middleware/index.ts"),
            "\n\nexport function onRequest ({ locals }, next) {\n  locals.i18n = {\n"
            "    defaultLocale: 'de',\n  };\n  return next();\n};\n\n\n");
  EXPECT_EQ(output("src/pages/index.astro"),
            "---\n// this page is required by Astro to make the redirect to default locale work\n"
            "---");
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
