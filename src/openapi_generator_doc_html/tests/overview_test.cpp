// The overview component and the overview page.

#include "overview.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "overview_page.h"
#include "part_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Sets every info field, servers, tags, external docs and one security scheme of each kind,
// including an oauth2 scheme with an empty flows map and an implicit flow with no scopes.
constexpr char const* kFull = R"(openapi: 3.1.0
info:
  title: Shop
  version: "2.0"
  summary: Sells pets
  description: The *shop* {braces}.
  termsOfService: https://terms
  contact: {name: Ann, email: ann@example.com}
  license: {name: MIT, identifier: MIT}
externalDocs: {url: "https://docs"}
servers:
  - url: https://one
    description: First **server**
  - url: https://two
tags:
  - name: pets
    description: All pets
    externalDocs: {url: "https://tag", description: more}
  - name: store
paths: {}
components:
  securitySchemes:
    bearer: {type: http, scheme: bearer, bearerFormat: JWT}
    apiKey: {type: apiKey, in: header, name: X-API-Key, description: Key *here*}
    oauth:
      type: oauth2
      flows:
        password: {tokenUrl: "https://token", scopes: {write: Write, read: Read}}
        implicit: {authorizationUrl: "https://auth", refreshUrl: "https://refresh", scopes: {}}
    mtls: {type: mutualTLS}
    oidc: {type: openIdConnect, openIdConnectUrl: "https://oidc"}
    noflows: {type: oauth2, flows: {}}
)";

// Fixture whose load, configure, translate, render and locale come from test::SitePartTest.
class OverviewParts : public test::SitePartTest {};

constexpr char const* kMinimal = "openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\npaths: {}\n";

TEST_F(OverviewParts, EverythingTheDocumentSays) {
  // Security schemes by name, keys sorted, the http scheme as its number, flows without scopes
  // without "scopes", an oauth2 scheme without flows with its type only.
  load(kFull);
  EXPECT_EQ(render<Overview>(), R"(---
import OverviewBase from 't/src/components/Overview.astro';
import Contact from 't/src/components/overview/Contact.astro';
import License from 't/src/components/overview/License.astro';
import ExternalLink from 't/src/components/ExternalLink.astro'
import Server from 't/src/components/overview/Server.astro';
import Tag from 't/src/components/overview/Tag.astro';
import SecurityScheme from 't/src/components/overview/SecurityScheme.astro';
---

<OverviewBase>
    <Fragment slot="title">Shop</Fragment>
    <Fragment slot="version">2.0</Fragment>
    <Fragment slot="summary">Sells pets</Fragment>
    <Fragment slot="description"><p>The <em>shop</em> &lcub;braces&rcub;.</p></Fragment>
    <Fragment slot="termsOfService">https://terms</Fragment>
    <Contact slot="contact" name="Ann" email="ann@example.com" />
    <License slot="license" name="MIT" identifier="MIT" />
    <ExternalLink href="https://docs" slot="externalDocs"></ExternalLink>
    <Server url="https://one" slot="servers"><p>First <strong>server</strong></p></Server>
    <Server url="https://two" slot="servers"></Server>
    <Tag name="pets" slot="tags"><p>All pets</p></Tag>
    <Tag name="store" slot="tags"></Tag>
    <SecurityScheme slot="security" data={ {"description":"\u003cp\u003eKey \u003cem\u003ehere\u003c/em\u003e\u003c/p\u003e","in":"header","name":"X-API-Key","type":"apiKey"} } />
    <SecurityScheme slot="security" data={ {"bearerFormat":"JWT","scheme":1,"type":"http"} } />
    <SecurityScheme slot="security" data={ {"type":"mutualTLS"} } />
    <SecurityScheme slot="security" data={ {"type":"oauth2"} } />
    <SecurityScheme slot="security" data={ {"implicitFlow":{"authorizationUrl":"https://auth","refreshUrl":"https://refresh"},"passwordFlow":{"scopes":{"read":"Read","write":"Write"},"tokenUrl":"https://token"},"type":"oauth2"} } />
    <SecurityScheme slot="security" data={ {"openIdConnectUrl":"https://oidc","type":"openIdConnect"} } />
</OverviewBase>
)");
}

// A document with only title and version imports only OverviewBase and fills only the title and
// version slots.
TEST_F(OverviewParts, TitleAndVersionOnly) {
  load(kMinimal);
  EXPECT_EQ(render<Overview>(), R"(---
import OverviewBase from 't/src/components/Overview.astro';
---

<OverviewBase>
    <Fragment slot="title">T</Fragment>
    <Fragment slot="version">1</Fragment>
</OverviewBase>
)");
}

// An empty contact map leaves out both the element and its import. The license keeps "Apache 2.0"
// as its name with its url. The external docs description becomes link text with < and > escaped.
TEST_F(OverviewParts, EmptyContactIsLeftOutAndLicenseNameStaysItsName) {
  load(R"(openapi: 3.1.0
info:
  title: T
  version: "1"
  contact: {}
  license: {name: Apache 2.0, url: "https://license"}
externalDocs: {url: "https://docs", description: "Read <this>"}
paths: {}
)");
  std::string const text = render<Overview>();
  EXPECT_THAT(text, Not(HasSubstr("Contact")));
  EXPECT_THAT(text,
              HasSubstr(R"(<License slot="license" name="Apache 2.0" url="https://license" />)"));
  EXPECT_THAT(text, HasSubstr(R"(<ExternalLink href="https://docs" slot="externalDocs">)"
                              R"(Read &lt;this&gt;</ExternalLink>)"));
}

TEST_F(OverviewParts, HostileTextComesOutInert) {
  load(R"(openapi: 3.1.0
info:
  title: '<script>a()</script>{process.exit()}'
  version: '{1}'
  summary: '</Fragment><script>b()</script>'
  description: '<script>c()</script> {process.exit()}'
  contact: {name: 'x" onload="d()', url: 'https://x"><script>e()</script>'}
servers:
  - url: 'https://s"><script>f()</script>'
tags:
  - name: 't"{g()}'
paths: {}
components:
  securitySchemes:
    key: {type: apiKey, in: query, name: '"} }<script>h()</script>{', description: '}'}
)");
  std::string const text = render<Overview>();
  // Searching from OverviewBase skips the import block, so only emitted markup is checked.
  std::string const body = text.substr(text.find("<OverviewBase>"));
  EXPECT_THAT(body, HasSubstr("<Fragment slot=\"title\">&lt;script&gt;a()&lt;/script&gt;"
                              "&lcub;process.exit()&rcub;</Fragment>"));
  EXPECT_THAT(body, HasSubstr("<Fragment slot=\"version\">&lcub;1&rcub;</Fragment>"));
  EXPECT_THAT(body, HasSubstr(R"x(name="x&quot; onload=&quot;d()")x"));
  EXPECT_THAT(body, HasSubstr(R"x(url="https://s&quot;><script>f()</script>")x"));
  EXPECT_THAT(body, HasSubstr(R"x(<Tag name="t&quot;{g()}" slot="tags">)x"));
  EXPECT_THAT(body,
              HasSubstr(R"x(data={ {"description":"\u003cp\u003e&rcub;\u003c/p\u003e",)x"
                        R"x("in":"query","name":"\"\u007d \u007d\u003cscript\u003eh()\u003c/)x"
                        R"x(script\u003e\u007b","type":"apiKey"} })x"));
  // Outside quoted attribute values and JSON strings no markup or expression survives.
  EXPECT_THAT(body, Not(HasSubstr("<script>a()")));
  EXPECT_THAT(body, Not(HasSubstr("<script>b()")));
  EXPECT_THAT(body, Not(HasSubstr("<script>c()")));
  EXPECT_THAT(body, Not(HasSubstr("{process")));
}

// A URL with a script or data scheme is dropped whatever its case, leading blank or embedded tab,
// while the text beside it stays. contact keeps name and email, the external link keeps its text
// without href, and the first server keeps its description. termsOfService, being only a URL,
// disappears entirely.
TEST_F(OverviewParts, ScriptUrlsAreLeftOutAndTheirTextsStay) {
  load(R"yaml(openapi: 3.1.0
info:
  title: T
  version: "1"
  termsOfService: 'JavaScript:terms()'
  contact: {name: Ann, url: ' javascript:contact()', email: ann@example.com}
  license: {name: MIT, url: "java\tscript:license()"}
externalDocs: {url: 'VBScript:docs()', description: Read this}
servers:
  - url: 'data:text/html,server'
    description: First
  - url: https://two
paths: {}
)yaml");
  std::string const text = render<Overview>();
  EXPECT_THAT(text, Not(HasSubstr("script:")));
  EXPECT_THAT(text, Not(HasSubstr("data:")));
  EXPECT_THAT(text, Not(HasSubstr("termsOfService")));
  EXPECT_THAT(text, HasSubstr(R"(<Contact slot="contact" name="Ann" email="ann@example.com" />)"));
  EXPECT_THAT(text, HasSubstr(R"(<License slot="license" name="MIT" />)"));
  EXPECT_THAT(text, HasSubstr(R"(<ExternalLink slot="externalDocs">Read this</ExternalLink>)"));
  EXPECT_THAT(text, HasSubstr("<Server slot=\"servers\"><p>First</p></Server>\n"
                              "    <Server url=\"https://two\" slot=\"servers\"></Server>\n"));
}

// Translation keys here are JSON Pointers into the document. The de summary appears even though
// the document has none, and switching back to en shows no summary at all.
TEST_F(OverviewParts, TranslatedSummaryWithoutOneInTheDocument) {
  load(kMinimal);
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  translate("de", R"({"/info/summary": "Zusammenfassung", "/info/title": "Titel"})");
  locale = "de";
  std::string const text = render<Overview>();
  EXPECT_THAT(text, HasSubstr("<Fragment slot=\"title\">Titel</Fragment>"));
  EXPECT_THAT(text, HasSubstr("<Fragment slot=\"summary\">Zusammenfassung</Fragment>"));
  locale = "en";
  EXPECT_THAT(render<Overview>(), Not(HasSubstr("summary")));
}

// In the default locale, Layout gets no lang and Header no i18n attribute. Sidebar and Overview
// are imported from the unprefixed '@components/' tree, and the blank lines inside Layout are part
// of the exact expected text.
TEST_F(OverviewParts, OverviewPage) {
  load(kMinimal);
  EXPECT_EQ(render<OverviewPage>(), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Sidebar from '@components/Sidebar.astro';
import Overview from '@components/Overview.astro';

---

<Layout     
    title="Overview"
    
    
    
    
>
    <Header slot="header" />
    <Sidebar slot="sidebar" />
    <Overview />
</Layout>
)");
}

// For de the site components come from '@components/de/' and Layout gets lang="de". Header gets a
// locale switcher listing en at "/" and de at "/de/", with "/de/" as current. Blank lines are
// stripped before comparing.
TEST_F(OverviewParts, OverviewPageOfEachLocaleImportsItsOwnComponents) {
  load(kMinimal);
  configure(R"({"i18n": {"locales": ["en", "de"]}})");
  locale = "de";
  EXPECT_EQ(test::withoutBlankLines(render<OverviewPage>()), R"(---
import Layout from 't/src/layouts/Layout.astro';
import Header from 't/src/components/Header.astro';
import Sidebar from '@components/de/Sidebar.astro';
import Overview from '@components/de/Overview.astro';
---
<Layout     lang="de"
    title="Overview"
>
    <Header slot="header" i18n={ {"options":[{"href":"/","label":"en"},{"href":"/de/","label":"de"}],"value":"/de/"} }/>
    <Sidebar slot="sidebar" />
    <Overview />
</Layout>
)");
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
