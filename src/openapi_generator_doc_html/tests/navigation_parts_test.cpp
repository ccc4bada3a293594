// The sidebar and its operation and resource lists, the search page, the single page and the
// changelog page.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "changelog_page.h"
#include "part_test_support.h"
#include "search_page.h"
#include "sidebar.h"
#include "sidebar_operations.h"
#include "sidebar_resources.h"
#include "single_page.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Tags: listPets and getPet under pets, addPet under store first, ping untagged, and an
// undeclared tag that the model drops.
constexpr char const* kShop = R"(openapi: 3.1.0
info: {title: Shop, version: "1"}
tags:
  - name: pets
  - name: store
  - name: Zebra
paths:
  /ping:
    get:
      operationId: ping
      tags: [undeclared]
      responses:
        "200": {description: ok}
  /pets:
    post:
      operationId: addPet
      summary: Add a pet
      tags: [store, pets]
      responses:
        "200": {description: ok}
    get:
      operationId: listPets
      summary: List pets
      tags: [pets]
      responses:
        "200": {description: ok}
  /pets/{petId}:
    get:
      operationId: getPet
      tags: [pets]
      responses:
        "200": {description: ok}
    delete:
      operationId: deletePet
      deprecated: true
      tags: [Zebra]
      responses:
        "200": {description: ok}
components:
  schemas:
    Pet: {type: object}
    Error: {type: string}
)";

// Renders each navigation part against the shop document and compares the generated component text
// with the expected output. Some tests compare exactly, some compare after test::withoutBlankLines
// drops the template's empty lines, and some only match substrings. SetUp loads kShop, and a test
// may then call configure with JSON settings, set locale, or load another document before calling
// render<Part>(). The expected outputs pin the ordering rules. Operations are grouped by their
// first declared tag, groups sort in byte order, untagged operations come last, resources sort by
// name, and the search page follows path walk order.
class NavigationParts : public test::SitePartTest {
 protected:
  // Every test starts from kShop; a test that needs another document calls load again, and its
  // later renders use that document.
  void SetUp() override { load(kShop); }
};

// With no configuration the sidebar holds the overview, operations and resources in that order,
// and the overview link is the anchor on the root page. The template's blank lines for unused
// custom-item imports and slots are kept, so this exact comparison also pins that whitespace.
TEST_F(NavigationParts, DefaultSidebar) {
  EXPECT_EQ(render<Sidebar>(), R"(---
import SidebarBase from 't/src/components/Sidebar.astro';


import OverviewItem from 't/src/components/sidebar/OverviewItem.astro';
import Operations from '@components/sidebar/Operations.astro';
import Resources from '@components/sidebar/Resources.astro';

---

<SidebarBase slot="sidebar">
    
    <OverviewItem href="/#overview" />
    
    
    <Operations />
    
    
    <Resources />
    
    
</SidebarBase>)");
}

// Configured items replace the default order entirely. Plain strings name the built-in entries,
// while objects of type group or link become CustomItemGroup or CustomItem. Text and href are
// HTML-escaped, so & becomes &amp; and the quotes around 2 become &quot;. Items inside a group
// carry the nested flag, and an empty group still renders its opening and closing tags.
TEST_F(NavigationParts, SidebarWithCustomItemsAndGroupsInConfiguredOrder) {
  configure(R"({"sidebar": {"items": ["resources",
      {"type": "group", "text": "More", "items": [{"text": "A&B", "href": "/a?x=1&y=\"2\""}]},
      {"type": "group", "text": "Empty", "items": []},
      "overview", {"type": "link", "text": "Home", "href": "/"}, "operations"]}})");
  // The CustomItemGroup and CustomItem imports appear here only because this configuration uses
  // them; in the default sidebar those lines are blank.
  EXPECT_EQ(test::withoutBlankLines(render<Sidebar>()), R"(---
import SidebarBase from 't/src/components/Sidebar.astro';
import CustomItemGroup from 't/src/components/sidebar/CustomItemGroup.astro';
import CustomItem from 't/src/components/sidebar/CustomItem.astro';
import OverviewItem from 't/src/components/sidebar/OverviewItem.astro';
import Operations from '@components/sidebar/Operations.astro';
import Resources from '@components/sidebar/Resources.astro';
---
<SidebarBase slot="sidebar">
    <Resources />
    <CustomItemGroup text="More">
        <CustomItem text="A&amp;B" href="/a?x=1&amp;y=&quot;2&quot;" nested />
    </CustomItemGroup>
    <CustomItemGroup text="Empty">
    </CustomItemGroup>
    <OverviewItem href="/#overview" />
    <CustomItem text="Home" href="/" />
    <Operations />
</SidebarBase>
)");
}

// With de as a non-default locale in a two-locale site, the overview link moves to /de#overview.
// The operation and resource lists are imported from the copies under @components/de/, so each
// locale builds its own sidebar tree.
TEST_F(NavigationParts, SidebarOfEachLocaleUsesItsPaths) {
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  locale = "de";
  std::string const text = render<Sidebar>();
  EXPECT_THAT(text, HasSubstr("<OverviewItem href=\"/de#overview\" />"));
  EXPECT_THAT(text, HasSubstr("import Operations from '@components/de/sidebar/Operations.astro';\n"
                              "import Resources from '@components/de/sidebar/Resources.astro';"));
}

// Each layout value maps to a kebab-case name, and that same string is written into the layout
// attribute of every sidebar operation item.
TEST_F(NavigationParts, LayoutNames) {
  struct Row {
    SidebarOperationItemLayout layout;
    char const* text;
  };
  Row const rows[] = {{SidebarOperationItemLayout::MethodUrlSummary, "method-url-summary"},
                      {SidebarOperationItemLayout::UrlMethodSummary, "url-method-summary"},
                      {SidebarOperationItemLayout::MethodUrl, "method-url"},
                      {SidebarOperationItemLayout::UrlMethod, "url-method"},
                      {SidebarOperationItemLayout::Summary, "summary"}};
  for (Row const& row : rows) EXPECT_EQ(sidebarOperationItemLayoutToString(row.layout), row.text);
}

// addPet lists store before pets, so it appears only under store, its first declared tag. Groups
// sort in byte order, which puts uppercase Zebra before lowercase pets. ping's only tag is
// undeclared, so it sits after all groups with slot="operations". A missing summary is written as
// the literal <absent>. Each href is operation_ followed by the path with slashes and braces
// turned into underscores, then _ and the method.
TEST_F(NavigationParts, SidebarOperationsByFirstTagInByteOrderThenUntagged) {
  EXPECT_EQ(render<SidebarOperations>(), R"(---
import OperationsWrapper from 't/src/components/sidebar/OperationsWrapper.astro';
import OperationItem from 't/src/components/sidebar/OperationItem.astro';
import OperationItemGroup from 't/src/components/sidebar/OperationItemGroup.astro';
---

<OperationsWrapper>
    <OperationItemGroup summary="Zebra">
        <OperationItem
            href="#operation__pets__petId__delete"
            method="delete"
            url="/pets/{petId}"
            summary="<absent>"
            layout="method-url-summary"
        />
    </OperationItemGroup>
    
    <OperationItemGroup summary="pets">
        <OperationItem
            href="#operation__pets_get"
            method="get"
            url="/pets"
            summary="List pets"
            layout="method-url-summary"
        />
        <OperationItem
            href="#operation__pets__petId__get"
            method="get"
            url="/pets/{petId}"
            summary="<absent>"
            layout="method-url-summary"
        />
    </OperationItemGroup>
    
    <OperationItemGroup summary="store">
        <OperationItem
            href="#operation__pets_post"
            method="post"
            url="/pets"
            summary="Add a pet"
            layout="method-url-summary"
        />
    </OperationItemGroup>
    

    <OperationItem
        href="#operation__ping_get"
        method="get"
        url="/ping"
        summary="<absent>"
        layout="method-url-summary"
        slot="operations"
    />
</OperationsWrapper>)");
}

// The configured layout replaces the default on every item; checking that the default string is
// absent shows that no item kept method-url-summary.
TEST_F(NavigationParts, SidebarOperationsCarryTheConfiguredLayout) {
  configure(R"({"sidebar": {"operation_item_layout": "summary"}})");
  std::string const text = render<SidebarOperations>();
  EXPECT_THAT(text, HasSubstr(R"(layout="summary")"));
  EXPECT_THAT(text, Not(HasSubstr("method-url-summary")));
}

// Resources are sorted by schema name, so Error comes before Pet although the document declares
// Pet first. Each anchor is resource_ followed by the component name.
TEST_F(NavigationParts, SidebarResourcesByName) {
  EXPECT_EQ(render<SidebarResources>(), R"(---
import ResourceWrapper from 't/src/components/sidebar/ResourcesWrapper.astro';
import ResourceItem from 't/src/components/sidebar/ResourceItem.astro';
---

<ResourceWrapper>
    <ResourceItem title="Error" url="#resource_Error" />
    <ResourceItem title="Pet" url="#resource_Pet" />
</ResourceWrapper>)");
}

// A document with no paths and no components still yields both wrappers with nothing inside. The
// search form keeps its allowedMethods attribute, set to an empty array.
TEST_F(NavigationParts, EmptyDocumentGivesEmptyListsInsideTheWrappers) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
)");
  EXPECT_THAT(test::withoutBlankLines(render<SidebarOperations>()),
              HasSubstr("---\n<OperationsWrapper>\n</OperationsWrapper>\n"));
  EXPECT_THAT(render<SidebarResources>(), HasSubstr("<ResourceWrapper>\n</ResourceWrapper>"));
  std::string const search = render<SearchPage>();
  EXPECT_THAT(search, Not(HasSubstr("SearchEntry")));
  EXPECT_THAT(search, HasSubstr("<SearchForm allowedMethods={ [] } />"));
}

// Tag and summary text containing quotes, markup and braces must stay inside the attribute it is
// written into. In the expected substrings only the double quote changes, to &quot;, while angle
// brackets and braces appear as written. This holds for the sidebar group, the sidebar item, the
// single-page group and the search entry.
TEST_F(NavigationParts, HostileNamesStayInsideTheirAttributes) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
tags:
  - name: 'a"><script>x()</script>{process.exit()}'
paths:
  /p:
    get:
      tags: ['a"><script>x()</script>{process.exit()}']
      summary: '"/><script>y()</script>'
      responses:
        "200": {description: ok}
)");
  std::string const sidebar = render<SidebarOperations>();
  EXPECT_THAT(sidebar, HasSubstr(R"(summary="a&quot;><script>x()</script>{process.exit()}">)"));
  EXPECT_THAT(sidebar, HasSubstr(R"(summary="&quot;/><script>y()</script>")"));
  EXPECT_THAT(render<SinglePage>(),
              HasSubstr(R"(<Group name="a&quot;><script>x()</script>{process.exit()}">)"));
  EXPECT_THAT(render<SearchPage>(), HasSubstr(R"(summary="&quot;/><script>y()</script>")"));
}

// Operations follow path walk order, not tags. Within a path the methods follow a fixed order
// rather than the document's: /pets declares post before get, yet GET is listed first. Methods are
// uppercased, and a missing summary becomes an empty string rather than the sidebar's <absent>.
// allowedMethods holds the distinct methods in sorted order.
TEST_F(NavigationParts, SearchPageListsEveryOperationInWalkOrder) {
  EXPECT_EQ(test::withoutBlankLines(render<SearchPage>()), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import SearchForm from 't/src/components/search/SearchForm.astro';
import SearchResults from 't/src/components/search/SearchResults.astro';
import SearchEntry from 't/src/components/search/SearchEntry.astro';
import Sidebar from '@components/Sidebar.astro';
---
<Layout
    title="Search"
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
    <SearchForm allowedMethods={ ["DELETE","GET","POST"] } />
    <SearchResults>
        <SearchEntry
            type="operation"
            method="GET"
            url="/pets"
            href="#operation__pets_get"
            summary="List pets"
        />
        <SearchEntry
            type="operation"
            method="POST"
            url="/pets"
            href="#operation__pets_post"
            summary="Add a pet"
        />
        <SearchEntry
            type="operation"
            method="GET"
            url="/pets/{petId}"
            href="#operation__pets__petId__get"
            summary=""
        />
        <SearchEntry
            type="operation"
            method="DELETE"
            url="/pets/{petId}"
            href="#operation__pets__petId__delete"
            summary=""
        />
        <SearchEntry
            type="operation"
            method="GET"
            url="/ping"
            href="#operation__ping_get"
            summary=""
        />
    </SearchResults>
</Layout>
)");
}

// Operation imports follow display order and resource imports follow name order. The body runs:
// overview, then tag groups in the same order as the sidebar, then ungrouped operations, then a
// Resources group. Component names come from the operationId with its first letter raised, so
// deletePet becomes Operation_DeletePet.
TEST_F(NavigationParts, SinglePagePlacesOverviewGroupsUngroupedAndResources) {
  EXPECT_EQ(render<SinglePage>(), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Group from 't/src/components/Group.astro';
import Sidebar from '@components/Sidebar.astro';
import Overview from '@components/Overview.astro';
import Operation_DeletePet from '@components/operations/DeletePet.astro';
import Operation_ListPets from '@components/operations/ListPets.astro';
import Operation_GetPet from '@components/operations/GetPet.astro';
import Operation_AddPet from '@components/operations/AddPet.astro';
import Operation_Ping from '@components/operations/Ping.astro';
import Resource_Error from '@components/schemas/Error.astro';
import Resource_Pet from '@components/schemas/Pet.astro';

---

<Layout     
    title="Index"
    
    
    
    
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
    <Overview />
    <Group name="Zebra">
        <Operation_DeletePet />
    </Group>
    <Group name="pets">
        <Operation_ListPets />
        <Operation_GetPet />
    </Group>
    <Group name="store">
        <Operation_AddPet />
    </Group>
    <Operation_Ping />
    <Group name="Resources">
        <Resource_Error />
        <Resource_Pet />
    </Group>
</Layout>
)");
}

// Without tags every operation is ungrouped, and /a appears before /b although /b is declared
// first. With no schemas the Resources group is left out, and only blank template lines remain,
// which withoutBlankLines removes.
TEST_F(NavigationParts, SinglePageWithoutTagsOrResources) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /b:
    get:
      operationId: getB
      responses:
        "200": {description: ok}
  /a:
    get:
      operationId: getA
      responses:
        "200": {description: ok}
)");
  EXPECT_EQ(test::withoutBlankLines(render<SinglePage>()), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Group from 't/src/components/Group.astro';
import Sidebar from '@components/Sidebar.astro';
import Overview from '@components/Overview.astro';
import Operation_GetA from '@components/operations/GetA.astro';
import Operation_GetB from '@components/operations/GetB.astro';
---
<Layout
    title="Index"
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
    <Overview />
    <Operation_GetA />
    <Operation_GetB />
    </Layout>
)");
}

// The title joins the configured html_title_prefix and the page name with " - ". The changelog
// page carries only the layout, header and sidebar.
TEST_F(NavigationParts, ChangelogPageHoldsOnlyTheFrame) {
  configure(R"({"html_title_prefix": "Shop"})");
  EXPECT_EQ(test::withoutBlankLines(render<ChangelogPage>()), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Sidebar from '@components/Sidebar.astro';
---
<Layout
    title="Shop - Changelog"
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
</Layout>
)");
}

// In a two-locale site each page's header gets an i18n selector. It has one option per locale in
// configured order, and its value is the URL for the current locale, de. The sidebar import
// switches to the de copy on every page.
TEST_F(NavigationParts, PagesOfASiteWithTwoLocalesCarryTheSelector) {
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  locale = "de";
  struct Row {
    std::string text;
    char const* page;
  };
  Row const rows[] = {{render<ChangelogPage>(), "changelog"},
                      {render<SearchPage>(), "search"},
                      {render<SinglePage>(), ""}};
  for (Row const& row : rows) {
    SCOPED_TRACE(row.page);
    std::string const page(row.page);
    // The default locale en has no prefix, so search becomes /search and the single page, named by
    // the empty string, becomes /. The de locale adds /de/, giving /de/search and /de/.
    std::string const en = page.empty() ? "/" : "/" + page;
    std::string const de = "/de/" + page;
    EXPECT_THAT(row.text, HasSubstr("<Header slot=\"header\" i18n={ {\"options\":[{\"href\":\"" +
                                    en + "\",\"label\":\"en\"},{\"href\":\"" + de +
                                    "\",\"label\":\"de\"}],\"value\":\"" + de + "\"} }/>"));
    EXPECT_THAT(row.text, HasSubstr("import Sidebar from '@components/de/Sidebar.astro';"));
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
