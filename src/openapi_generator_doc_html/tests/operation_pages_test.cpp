// The pages that place operation components (one operation, all of them, one tag's, the untagged
// ones) and the component listing the resources an operation uses.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/tag.h"
#include "operation_group_page.h"
#include "operation_index_page.h"
#include "operation_page.h"
#include "operation_test_support.h"
#include "operation_usage.h"
#include "ungrouped_operations_page.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using test::SiteDocument;
using ::testing::HasSubstr;
using ::testing::Not;

// Renders the operation pages and the usage component through SiteDocument and checks the
// generated text. kTagged sets up the grouping cases: listPets carries apple then Zebra, addPet
// only Zebra, putPets only an undeclared tag, health and dropPets none, and the {unused} tag no
// operations. The expected pages show that the index puts each operation under its first declared
// tag, sorts groups in byte order and lists the rest after them. A tag's own page instead lists
// every operation carrying that tag. kUsages tests the list of resources an operation references,
// including those reached through another schema.
constexpr char const* kTagged = R"(openapi: 3.1.0
info: {title: T, version: "1"}
tags: [{name: apple}, {name: Zebra}, {name: "{unused}"}]
paths:
  /health:
    get: {operationId: health, responses: {"200": {description: ok}}}
  /pets:
    get: {operationId: listPets, tags: [apple, Zebra], summary: List pets}
    delete: {operationId: dropPets, deprecated: true}
    put: {operationId: putPets, tags: [undeclared]}
    post: {operationId: addPet, tags: [Zebra], x-codegen: {disabled: true}}
)";

// Finds a declared tag by exact name and returns nullptr when none matches; the group page tests
// use it to pass a Tag pointer.
openapi::Tag const* tag(SiteDocument const& site, std::string const& name) {
  for (auto const& each : site.document()->tags()) {
    if (each->name() == name) return each.get();
  }
  return nullptr;
}

// The title is Operation followed by the summary. Without a summary it falls back to the
// operationId, and with neither, as in the bare document, nothing follows the word.
TEST(OperationPages, TheOperationPagePlacesTheComponentUnderItsTitle) {
  SiteDocument site(kTagged);
  EXPECT_EQ(site.render<OperationPage>(std::nullopt, site.operation("/pets", "get")),
            "---\n"
            "import Layout from 't/src/layouts/Layout.astro';\n"
            "import Header from 't/src/components/Header.astro';\n"
            "import Sidebar from '@components/Sidebar.astro';\n"
            "import Operation_ListPets from '@components/operations/ListPets.astro';\n"
            "\n"
            "---\n"
            "\n"
            "<Layout     \n"
            "    title=\"Operation List pets\"\n"
            "    \n"
            "    \n"
            "    \n"
            "    \n"
            ">\n"
            "    <Header slot=\"header\" />\n"
            "    <Sidebar slot=\"sidebar\" />\n"
            "    <Operation_ListPets />\n"
            "</Layout>\n");
  EXPECT_THAT(site.render<OperationPage>(std::nullopt, site.operation("/health", "get")),
              HasSubstr("title=\"Operation health\""));
  SiteDocument bare("openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\npaths: {/a: {get: {}}}\n");
  EXPECT_THAT(bare.render<OperationPage>(std::nullopt, bare.operation("/a", "get")),
              HasSubstr("title=\"Operation \""));
}

// For de with separate operations, each selector option points to this operation's page in one
// locale and the value is the de URL. The component import comes from the de folder.
TEST(OperationPages, EachLocaleSelectsTheSameOperation) {
  SiteDocument site(kTagged);
  site.configure(
      R"({"operations": "separate", "i18n": {"locales": ["en", "de"], "default_locale": "en"}})");
  std::string const page =
      site.render<OperationPage>(std::string("de"), site.operation("/pets", "get"));
  EXPECT_THAT(
      page,
      HasSubstr(
          "<Header slot=\"header\" i18n={ "
          "{\"options\":[{\"href\":\"/operations/list-pets#operation__pets_get\",\"label\":\"en\"},"
          "{\"href\":\"/de/operations/list-pets#operation__pets_get\",\"label\":\"de\"}],"
          "\"value\":\"/de/operations/list-pets#operation__pets_get\"} }/>"));
  EXPECT_THAT(page, HasSubstr("import Operation_ListPets from '@components/de/operations/"
                              "ListPets.astro';"));
}

// listPets goes under apple, its first tag, and addPet under Zebra, which sorts first in byte
// order. The rest follow in path walk order, where the /pets put comes before the delete declared
// ahead of it, so methods keep a fixed order. The imports follow the same order as the body.
TEST(OperationPages, TheIndexGroupsByFirstDeclaredTagInByteOrderThenTheRest) {
  SiteDocument site(kTagged);
  std::string const page = site.render<OperationIndexPage>(std::nullopt);
  EXPECT_THAT(page,
              HasSubstr("import Group from 't/src/components/Group.astro';\n"
                        "import Sidebar from '@components/Sidebar.astro';\n"
                        "import Operation_AddPet from '@components/operations/AddPet.astro';\n"
                        "import Operation_ListPets from "
                        "'@components/operations/ListPets.astro';\n"
                        "import Operation_Health from '@components/operations/Health.astro';\n"
                        "import Operation_PutPets from '@components/operations/PutPets.astro';\n"
                        "import Operation_DropPets from "
                        "'@components/operations/DropPets.astro';\n"));
  EXPECT_THAT(
      page, HasSubstr("    <Sidebar slot=\"sidebar\" />\n"
                      "    <Group name=\"Zebra\">\n"
                      "        <Operation_AddPet />\n"
                      "    </Group>\n<Group name=\"apple\">\n"
                      "        <Operation_ListPets />\n"
                      "    </Group>\n\n"
                      "    <Operation_Health />\n<Operation_PutPets />\n<Operation_DropPets />\n\n"
                      "</Layout>\n"));
  EXPECT_THAT(page, HasSubstr("title=\"Operations\""));

  // With no operations there is no Group import or element, and the body keeps only blank template
  // lines.
  SiteDocument untagged("openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\npaths: {}\n");
  std::string const empty = untagged.render<OperationIndexPage>(std::nullopt);
  EXPECT_THAT(empty, Not(HasSubstr("Group")));
  EXPECT_THAT(empty, HasSubstr("    <Sidebar slot=\"sidebar\" />\n    \n    \n</Layout>\n"));
}

// A group page takes every operation carrying the tag, not only those whose first declared tag it
// is. Zebra's page therefore includes listPets, which the index places under apple. A tag with no
// operations still gets a page with its name in the title and an empty body.
TEST(OperationPages, AGroupPageListsEveryOperationOfItsTag) {
  SiteDocument site(kTagged);
  std::string const zebra = site.render<OperationGroupPage>(std::nullopt, tag(site, "Zebra"));
  EXPECT_THAT(zebra, HasSubstr("title=\"Operations Zebra\""));
  EXPECT_THAT(zebra,
              HasSubstr("import Sidebar from '@components/Sidebar.astro';\n"
                        "import Operation_ListPets from "
                        "'@components/operations/ListPets.astro';\n"
                        "import Operation_AddPet from '@components/operations/AddPet.astro';\n"
                        "\n---"));
  EXPECT_THAT(zebra, HasSubstr("    <Sidebar slot=\"sidebar\" />\n"
                               "    \n    <Operation_ListPets />\n"
                               "    \n    <Operation_AddPet />\n"
                               "    \n</Layout>\n"));
  EXPECT_THAT(site.render<OperationGroupPage>(std::nullopt, tag(site, "apple")),
              HasSubstr("<Operation_ListPets />"));
  std::string const unused = site.render<OperationGroupPage>(std::nullopt, tag(site, "{unused}"));
  EXPECT_THAT(unused, HasSubstr("title=\"Operations {unused}\""));
  EXPECT_THAT(unused, HasSubstr("    <Sidebar slot=\"sidebar\" />\n    \n</Layout>\n"));
}

// Operations whose tags are absent or all undeclared appear here; listPets has declared tags, so
// it must not.
TEST(OperationPages, TheUngroupedPageListsOperationsWithoutADeclaredTag) {
  SiteDocument site(kTagged);
  std::string const page = site.render<UngroupedOperationsPage>(std::nullopt);
  EXPECT_THAT(page, HasSubstr("title=\"Operations (ungrouped)\""));
  EXPECT_THAT(page,
              HasSubstr("import Sidebar from '@components/Sidebar.astro';\n"
                        "import Operation_Health from '@components/operations/Health.astro';\n"
                        "import Operation_PutPets from '@components/operations/PutPets.astro';\n"
                        "import Operation_DropPets from "
                        "'@components/operations/DropPets.astro';\n\n---"));
  EXPECT_THAT(page, HasSubstr("    \n    <Operation_Health />\n"
                              "    \n    <Operation_PutPets />\n"
                              "    \n    <Operation_DropPets />\n"
                              "    \n</Layout>\n"));
  EXPECT_THAT(page, Not(HasSubstr("ListPets")));
}

// pet refers to Owner, so the /pets get, which returns an array of pet, uses both. Pet differs
// from pet only in case and has a title with quotes.
constexpr char const* kUsages = R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /pets:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {type: array, items: {$ref: '#/components/schemas/pet'}}
    post:
      requestBody: {content: {application/json: {schema: {$ref: '#/components/schemas/Pet'}}}}
  /ping:
    get: {responses: {"200": {description: ok, content: {application/json: {schema: {type: string}}}}}}
components:
  schemas:
    pet: {type: object, properties: {owner: {$ref: '#/components/schemas/Owner'}}}
    Pet: {type: object, title: 'The "pet"'}
    Owner: {type: object}
)";

// An operation that references no schema gets an empty list and no UsageEntry import. Owner is
// listed because pet refers to it. pet and Pet both map to the name Pet, so pet's anchor becomes
// resource_Pet_2. A label uses the schema title when present, with its quotes escaped.
TEST(OperationPages, TheUsageComponentLinksTheResourcesAnOperationUses) {
  SiteDocument site(kUsages);
  EXPECT_EQ(site.render<OperationUsage>(std::nullopt, site.operation("/ping", "get")),
            "---\n"
            "import UsageList from 't/src/components/operation/UsageList.astro';\n"
            "---\n"
            "\n"
            "<UsageList>\n"
            "    \n"
            "</UsageList>\n");
  EXPECT_THAT(site.render<OperationUsage>(std::nullopt, site.operation("/pets", "get")),
              HasSubstr("import UsageEntry from 't/src/components/operation/UsageEntry.astro';\n"
                        "---\n"
                        "\n"
                        "<UsageList>\n"
                        "    <UsageEntry href=\"#resource_Owner\" label=\"Owner\" />\n"
                        "    <UsageEntry href=\"#resource_Pet_2\" label=\"pet\" />\n"
                        "    \n"
                        "</UsageList>\n"));
  EXPECT_THAT(site.render<OperationUsage>(std::nullopt, site.operation("/pets", "post")),
              HasSubstr("label=\"The &quot;pet&quot;\""));
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
