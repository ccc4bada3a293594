// How the site context names places: component names and anchor ids, URLs by granularity and
// locale, file paths and imports, which must agree with each other.

#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator_doc_html/context.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::ThrowsMessage;

// Checks how Context names places for one parsed document: component names and anchor ids,
// navigation URLs that vary with page granularity and locale, and file paths and imports that must
// point at the same component. The fixture parses kDocument for each test and picks out three
// operations, two schemas and the tag, and tests call configure before querying. The document
// holds edge cases. getPet carries an undeclared tag before its declared one, the put has no
// operationId, / is the root path, one schema name contains a dot and a space, and the other
// schema has only a title.
constexpr char const* kDocument = R"(openapi: 3.1.0
info: {title: T, version: "1"}
tags:
  - name: Pet Store
paths:
  /pets/{petId}:
    get:
      operationId: getPet
      tags: [other, Pet Store]
      responses: {"200": {description: ok}}
    put:
      tags: [other]
      responses: {"200": {description: ok}}
  /:
    get:
      responses: {"200": {description: ok}}
components:
  schemas:
    pet.v2 item: {type: object}
    Untitled: {title: Shown Title}
)";

// The pointers and operation records taken in SetUp come from result_, so result_ must stay alive
// for as long as they are used.
class SiteNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    result_ = openapi::checkedReadFromString(kDocument, FileFormat::YAML);
    // The get and the put share /pets/{petId}, so they are told apart by whether an operationId is
    // present.
    for (auto const& info : openapi::OperationIterator(result_->openapi.get())) {
      if (info.path == "/pets/{petId}" && info.operation->operationId()) getPet = info;
      if (info.path == "/pets/{petId}" && !info.operation->operationId()) putPet = info;
      if (info.path == "/") root = info;
    }
    pet = result_->openapi->components()->schemas().at("pet.v2 item").get();
    untitled = result_->openapi->components()->schemas().at("Untitled").get();
    // The document declares exactly one tag, so front() is Pet Store.
    tag = result_->openapi->tags().front().get();
  }

  // Reads the JSON into the context's configuration; each test calls this before its queries so
  // the new granularity or locales apply.
  void configure(std::string const& configurationText) {
    context.configuration().fromJV(jv::readString(configurationText, FileFormat::JSON)->root());
  }

  std::unique_ptr<openapi::OpenAPIReadResult> result_;
  openapi::OperationInfo getPet;
  openapi::OperationInfo putPet;
  openapi::OperationInfo root;
  openapi::Schema const* pet = nullptr;
  openapi::Schema const* untitled = nullptr;
  openapi::Tag const* tag = nullptr;
  Context context;
};

// Names come from the operationId when present, so getPet becomes GetPet. Otherwise they come from
// the path and method, with slashes and braces turned into underscores: put on /pets/{petId} gives
// _pets__petId__put and get on / gives __get. Anchor ids always use the path form, prefixed with
// operation_. A resource name takes the PascalCase words of the schema name, so pet.v2 item
// becomes PetV2Item. If the name is empty it uses the title, and with no schema it falls back to
// x. Pet Store becomes pet_store.
TEST_F(SiteNavigation, NamesAndIds) {
  EXPECT_EQ(context.operationName(getPet), "GetPet");
  EXPECT_EQ(context.operationName(putPet), "_pets__petId__put");
  EXPECT_EQ(context.operationName(root), "__get");
  EXPECT_EQ(context.operationNavigationId(getPet), "operation__pets__petId__get");
  EXPECT_EQ(context.operationNavigationId(root), "operation___get");
  EXPECT_EQ(context.resourceName(pet, "pet.v2 item"), "PetV2Item");
  EXPECT_EQ(context.resourceName(untitled, ""), "ShownTitle");
  EXPECT_EQ(context.resourceName(nullptr, ""), "x");
  EXPECT_EQ(context.resourceNavigationId(pet, "pet.v2 item"), "resource_PetV2Item");
  EXPECT_EQ(context.operationGroupName(tag), "pet_store");
  EXPECT_EQ(context.operationGroupNavigationId(tag), "tag_pet_store");
  EXPECT_EQ(context.overviewNavigationId(), "overview");
}

// One row per configuration: the JSON settings, the locale to ask with, and the URL expected for
// each target.
struct NavigationUrlCase {
  char const* name;
  char const* config;
  Locale locale;
  char const* getPet;
  char const* putPet;
  char const* resource;
  char const* overview;
  char const* index;
};

// By default everything is on the index page, so links are bare anchors. With separate resources
// each schema gets a kebab-case page. With grouped operations, getPet goes to the page of Pet
// Store, since its first tag is undeclared, while putPet, with only an undeclared tag, stays on
// /operations. A non-default locale prefixes /de, and the default locale is prefixed only with
// prefix_default_locale.
NavigationUrlCase const kUrlCases[] = {
    {"SinglePageUsesBareAnchors", "{}", std::nullopt, "#operation__pets__petId__get",
     "#operation__pets__petId__put", "#resource_PetV2Item", "/#overview", "/"},
    {"MergedOperationsBesideResourcePages", R"({"resources": "separate"})", std::nullopt,
     "/operations#operation__pets__petId__get", "/operations#operation__pets__petId__put",
     "/resources/pet-v2-item#resource_PetV2Item", "/#overview", "/"},
    {"GroupsTakeTheFirstDeclaredTag", R"({"operations": "group"})", std::nullopt,
     "/groups/pet_store#operation__pets__petId__get", "/operations#operation__pets__petId__put",
     "/resources#resource_PetV2Item", "/#overview", "/"},
    {"SeparatePagesUseKebabNames", R"({"operations": "separate"})", std::nullopt,
     "/operations/get-pet#operation__pets__petId__get",
     "/operations/pets-pet-id-put#operation__pets__petId__put", "/resources#resource_PetV2Item",
     "/#overview", "/"},
    {"OtherLocaleIsPrefixed", R"({"operations": "separate", "i18n": {"locales": ["en", "de"]}})",
     "de", "/de/operations/get-pet#operation__pets__petId__get",
     "/de/operations/pets-pet-id-put#operation__pets__petId__put",
     "/de/resources#resource_PetV2Item", "/de#overview", "/de/"},
    {"DefaultLocaleIsNot", R"({"i18n": {"locales": ["en", "de"]}})", "en",
     "#operation__pets__petId__get", "#operation__pets__petId__put", "#resource_PetV2Item",
     "/#overview", "/"},
    {"PrefixedDefaultLocale",
     R"({"i18n": {"locales": ["en", "de"], "prefix_default_locale": true}})", "en",
     "/en#operation__pets__petId__get", "/en#operation__pets__petId__put", "/en#resource_PetV2Item",
     "/en#overview", "/en/"},
};

// Reuses the fixture document and runs once for each kUrlCases row.
class SiteUrls : public SiteNavigation, public ::testing::WithParamInterface<NavigationUrlCase> {};

TEST_P(SiteUrls, DependOnGranularityAndLocale) {
  NavigationUrlCase const& row = GetParam();
  configure(row.config);
  EXPECT_EQ(context.operationNavigationUrl(getPet, row.locale), row.getPet);
  EXPECT_EQ(context.operationNavigationUrl(putPet, row.locale), row.putPet);
  EXPECT_EQ(context.resourceNavigationUrl(pet, "pet.v2 item", row.locale), row.resource);
  EXPECT_EQ(context.overviewNavigationUrl(row.locale), row.overview);
  EXPECT_EQ(context.pageNavigationUrl("index", row.locale), row.index);
}

// Names each instance after its row so a failure reports which case broke.
INSTANTIATE_TEST_SUITE_P(Cases, SiteUrls, ::testing::ValuesIn(kUrlCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Page names work with or without a leading slash, and index maps to the locale root with a
// trailing slash, /de/. A group URL is the group page plus the tag_ anchor.
TEST_F(SiteNavigation, PageUrls) {
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  EXPECT_EQ(context.pageNavigationUrl("search", "en"), "/search");
  EXPECT_EQ(context.pageNavigationUrl("search", "de"), "/de/search");
  EXPECT_EQ(context.pageNavigationUrl("/changelog", "de"), "/de/changelog");
  EXPECT_EQ(context.pageNavigationUrl("/index", "de"), "/de/");
  EXPECT_EQ(context.operationGroupNavigationUrl(tag, "de"), "/de/groups/pet_store#tag_pet_store");
}

// Component files sit under src/components, with a locale folder only for non-default locales.
// Each import uses the @components alias for the same relative path, with a prefix such as
// Operation_ or ResourceUsage_ on the binding name. Page files use kebab-case names. pageFile and
// componentFile return only the locale-relative name, without root folder or extension.
TEST_F(SiteNavigation, FilesAndImportsAgreePerLocale) {
  configure(R"({"operations": "separate", "resources": "separate",
      "i18n": {"locales": ["en", "de"]}})");
  EXPECT_EQ(context.operationComponentFile(getPet, "de"),
            "src/components/de/operations/GetPet.astro");
  EXPECT_EQ(context.operationComponentImport(getPet, "de"),
            (ComponentImport{"Operation_GetPet", "@components/de/operations/GetPet.astro"}));
  EXPECT_EQ(context.operationUsageComponentFile(getPet, "en"),
            "src/components/operation_usage/GetPet.astro");
  EXPECT_EQ(context.operationUsageComponentImport(getPet, "en"),
            (ComponentImport{"OperationUsage_GetPet", "@components/operation_usage/GetPet.astro"}));
  EXPECT_EQ(context.resourceComponentFile(pet, "pet.v2 item", "de"),
            "src/components/de/schemas/PetV2Item.astro");
  EXPECT_EQ(context.resourceComponentImport(pet, "pet.v2 item", "de"),
            (ComponentImport{"Resource_PetV2Item", "@components/de/schemas/PetV2Item.astro"}));
  EXPECT_EQ(context.resourceUsageComponentFile(pet, "pet.v2 item", "de"),
            "src/components/de/schema_usage/PetV2Item.astro");
  EXPECT_EQ(
      context.resourceUsageComponentImport(pet, "pet.v2 item", "de"),
      (ComponentImport{"ResourceUsage_PetV2Item", "@components/de/schema_usage/PetV2Item.astro"}));
  EXPECT_EQ(context.operationPageFile(getPet, "de"), "src/pages/de/operations/get-pet.astro");
  EXPECT_EQ(context.resourcePageFile(pet, "pet.v2 item", "en"),
            "src/pages/resources/pet-v2-item.astro");
  EXPECT_EQ(context.operationGroupPageFile(tag, "de"), "src/pages/de/groups/pet_store.astro");
  EXPECT_EQ(context.pageFile("search", "de"), "de/search");
  EXPECT_EQ(context.componentFile("sidebar/Operations", "en"), "sidebar/Operations");
  EXPECT_EQ(context.componentImport("Overview", "de"),
            (ComponentImport{"Overview", "@components/de/Overview.astro"}));
  EXPECT_EQ(context.sidebarComponentImport("Operations", "de"),
            (ComponentImport{"Operations", "@components/de/sidebar/Operations.astro"}));
}

// With default granularity, operations and resources both render into index.astro. Once operations
// are grouped, resources move to resources.astro, which matches the /resources URLs in the grouped
// URL case.
TEST_F(SiteNavigation, MergedGranularitiesShareTheIndexPage) {
  EXPECT_EQ(context.operationPageFile(getPet, std::nullopt), "src/pages/index.astro");
  EXPECT_EQ(context.resourcePageFile(pet, "pet.v2 item", std::nullopt), "src/pages/index.astro");
  configure(R"({"operations": "group"})");
  EXPECT_EQ(context.operationPageFile(getPet, std::nullopt), "src/pages/index.astro");
  EXPECT_EQ(context.resourcePageFile(pet, "pet.v2 item", std::nullopt),
            "src/pages/resources.astro");
}

// Passing a locale while no locales are configured raises runtime_error instead of being ignored.
TEST_F(SiteNavigation, LocaleInASingleLanguageSiteIsRefused) {
  EXPECT_THAT([&] { context.operationComponentFile(getPet, "en"); },
              ThrowsMessage<std::runtime_error>("Not in multi-language mode"));
  EXPECT_THAT([&] { context.overviewNavigationUrl("en"); },
              ThrowsMessage<std::runtime_error>("Not in multi-language mode"));
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
