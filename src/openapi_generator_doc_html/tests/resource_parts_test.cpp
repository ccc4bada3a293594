// The resource component, the resource pages and the resource usage component, written for small
// documents.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "part_test_support.h"
#include "resource.h"
#include "resource_index_page.h"
#include "resource_page.h"
#include "resource_usage.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Pet is used by three operations: the put request body, which has a summary but no operationId,
// and the get and delete responses. Its properties are listed out of byte order. pet.model needs a
// changed identifier, and Lonely is referenced by nothing.
constexpr char const* kPets = R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths:
  /pets/{petId}:
    put:
      summary: Replace a pet
      requestBody:
        content:
          application/json:
            schema: {$ref: "#/components/schemas/Pet"}
      responses:
        "200": {description: ok}
    get:
      operationId: getPet
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {$ref: "#/components/schemas/Pet"}
  /a:
    delete:
      operationId: deleteA
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {$ref: "#/components/schemas/Pet"}
components:
  schemas:
    Pet:
      title: A pet
      type: object
      description: A *pet*.
      required: [name]
      minProperties: 1
      properties:
        zeta: {type: integer, minimum: 1}
        name: {type: string, enum: [a, b], maxLength: 5}
        Alpha: {$ref: "#/components/schemas/pet.model"}
    pet.model:
      type: string
      description: The model.
    Lonely: {type: object}
)";

class ResourceParts : public test::SitePartTest {
 protected:
  // Every test starts from kPets; tests that call `load` again replace the document before
  // rendering.
  void SetUp() override { load(kPets); }
};

// In byte order the uppercase 'A' sorts before 'n' and 'z', so Alpha comes first. The integer
// minimum 1 is written as 1.0.
TEST_F(ResourceParts, ComponentOfAnObject) {
  // Title as name, properties in byte order, "required" only where listed, a referenced
  // property described by its target.
  EXPECT_EQ(test::withoutBlankLines(render<Resource>(schema("Pet"), std::string("Pet"))),
            R"(---
import Resource from 't/src/components/Resource.astro';
import Property from 't/src/components/schema/Property.astro';
import ResourceUsage_Pet from "@components/schema_usage/Pet.astro";
---
<Resource
  id="resource_Pet"
  name="A pet"
  type="object"
  minProperties={ 1 }
>
  <Fragment slot="description"><p>A <em>pet</em>.</p>
</Fragment>
  <Property
    name="Alpha"
    type="string"
    slot="properties"
  >
    <Fragment slot="description"><p>The model.</p>
</Fragment>
  </Property>
  <Property
    name="name"
    type="string"
    required
    maxLength={ 5 }
    allowedValues={ ["a","b"] }
    slot="properties"
  >
  </Property>
  <Property
    name="zeta"
    type="integer"
    minimum={ 1.0 }
    slot="properties"
  >
  </Property>
  <ResourceUsage_Pet slot="usages" />
</Resource>
)");
}

TEST_F(ResourceParts, ComponentOfAStringHasNoPropertiesAndAnObjectWithoutAnyHasNone) {
  // Without a title, the schema key is the shown name, while the id and the import use the
  // identifier PetModel. The raw text is compared here, so the empty attribute lines are pinned as
  // well.
  EXPECT_EQ(render<Resource>(schema("pet.model"), std::string("pet.model")), R"(---
import Resource from 't/src/components/Resource.astro';
import Property from 't/src/components/schema/Property.astro';
import ResourceUsage_PetModel from "@components/schema_usage/PetModel.astro";
---

<Resource 
  id="resource_PetModel" 
  name="pet.model" 
  type="string"
  
  
  
  
  
  
  
  
  
>
  <Fragment slot="description"><p>The model.</p>
</Fragment>

  

  <ResourceUsage_PetModel slot="usages" />
</Resource>
)");
  // An object schema with no properties emits no Property at all.
  EXPECT_THAT(render<Resource>(schema("Lonely"), std::string("Lonely")),
              Not(HasSubstr("<Property")));
}

TEST_F(ResourceParts, HostileTextComesOutInert) {
  // The title, property name and enum values carry quotes, tags and braces, which must be neither
  // markup nor expressions in the output.
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
components:
  schemas:
    Evil:
      title: '"><script>alert(1)</script>{process.exit()}'
      description: '<script>x()</script> {process.exit()} &#123;'
      type: object
      properties:
        'a"b': {type: string, enum: ['"}{', '</script>']}
)");
  std::string const text = render<Resource>(schema("Evil"), std::string("Evil"));
  // Inside a quoted attribute only the quote needs escaping, so `<script>` and the braces stay
  // literal there.
  EXPECT_THAT(text, HasSubstr(R"(  name="&quot;><script>alert(1)</script>{process.exit()}" )"));
  EXPECT_THAT(text, HasSubstr(R"(    name="a&quot;b")"));
  EXPECT_THAT(text, HasSubstr(R"(allowedValues={ ["\"\u007d\u007b","\u003c/script\u003e"] })"));
  // The search starts at the first Fragment, the description, because the name attribute above it
  // keeps "<script>" literally.
  std::string const description = text.substr(text.find("<Fragment"));
  EXPECT_THAT(description, Not(HasSubstr("<script>")));
  EXPECT_THAT(description, Not(HasSubstr("{process")));
}

TEST_F(ResourceParts, IndexPageListsEveryResourceInNameOrder) {
  // Every schema is imported and listed, Lonely included, in name order: Lonely, Pet, PetModel.
  EXPECT_EQ(render<ResourceIndexPage>(), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Group from 't/src/components/Group.astro';
import Sidebar from '@components/Sidebar.astro';
import Resource_Lonely from '@components/schemas/Lonely.astro';
import Resource_Pet from '@components/schemas/Pet.astro';
import Resource_PetModel from '@components/schemas/PetModel.astro';

---

<Layout     
    title="Resources"
    
    
    
    
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
<Group name="Resources">
        <Resource_Lonely />
        <Resource_Pet />
        <Resource_PetModel />
    </Group>
</Layout>
)");
}

TEST_F(ResourceParts, IndexPageWithoutResourcesHasNoGroup) {
  load(R"(openapi: 3.1.0
info: {title: T, version: "1"}
paths: {}
)");
  std::string const text = render<ResourceIndexPage>();
  EXPECT_THAT(text, Not(HasSubstr("Group")));
  // With no schemas, the front matter closes right after the Sidebar import, leaving no Group
  // import or element.
  EXPECT_THAT(text, HasSubstr("import Sidebar from '@components/Sidebar.astro';\n\n---"));
}

// A non-default locale points the imports at de/ components and sets `lang`. The header switcher
// links the default locale without a prefix and de under /de, with de as its current value.
TEST_F(ResourceParts, PageOfOneResourceInEachLocale) {
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  locale = "de";
  EXPECT_EQ(
      test::withoutBlankLines(render<ResourcePage>(schema("pet.model"), std::string("pet.model"))),
      R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Sidebar from '@components/de/Sidebar.astro';
import Resource_PetModel from '@components/de/schemas/PetModel.astro';
---
<Layout     lang="de"
    title="Resource pet.model"
>
    <Header slot="header" i18n={ {"options":[{"href":"#resource_PetModel","label":"en"},{"href":"/de#resource_PetModel","label":"de"}],"value":"/de#resource_PetModel"} }/>
    <Sidebar slot="sidebar" />
    <Resource_PetModel />
</Layout>
)");
}

TEST_F(ResourceParts, UsagesInPathAndMethodOrderLabelledBySummaryOrMethodAndPath) {
  // Usages are ordered by path, then method: /a before /pets/{petId}, and get before put. The
  // label is the summary where one exists, otherwise the method and path, and the href joins path
  // and method.
  EXPECT_EQ(render<ResourceUsage>(schema("Pet"), std::string("Pet")), R"(---
import UsageList from 't/src/components/schema/UsageList.astro';
import UsageEntry from 't/src/components/schema/UsageEntry.astro';
---

<UsageList>
    <UsageEntry href="#operation__a_delete" label="delete /a" />
    <UsageEntry href="#operation__pets__petId__get" label="get /pets/{petId}" />
    <UsageEntry href="#operation__pets__petId__put" label="Replace a pet" />
    
</UsageList>
)");
  // With no usages, the UsageEntry import is left out as well as the entries.
  EXPECT_EQ(render<ResourceUsage>(schema("Lonely"), std::string("Lonely")), R"(---
import UsageList from 't/src/components/schema/UsageList.astro';
---

<UsageList>
    
</UsageList>
)");
}

TEST_F(ResourceParts, TranslatedDescriptionAndLabel) {
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  // Keys are document pointers with "/" escaped as "~1". The translated description is still
  // rendered from Markdown.
  translate("de", R"({"/components/schemas/Pet/description": "Ein *Tier*.",
                      "/paths/~1pets~1{petId}/put/summary": "Ersetzen"})");
  locale = "de";
  EXPECT_THAT(render<Resource>(schema("Pet"), std::string("Pet")),
              HasSubstr("<p>Ein <em>Tier</em>.</p>"));
  EXPECT_THAT(render<ResourceUsage>(schema("Pet"), std::string("Pet")),
              HasSubstr(R"(label="Ersetzen")"));
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
