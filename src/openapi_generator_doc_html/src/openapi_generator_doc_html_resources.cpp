/*
 * Holds the text templates that the HTML documentation generator renders into an Astro site
 * project: build and config files, page shells, per-operation and per-resource components, usage
 * lists and sidebar pieces. Each is a string_view over a raw string literal delimited by tpl, so
 * quotes, braces and backslashes in the Astro, JavaScript and JSON text need no escaping. Most
 * page templates share one skeleton: frontmatter imports, a Layout opened with the included HTML
 * attributes partial, a Header, a Sidebar and then page-specific components. Values from
 * template.imports are written unquoted after "from", so the render data must supply them as ready
 * JavaScript string literals, while other values pass through named helper functions or are
 * written raw.
 */
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html::resources {

// Renders the Astro config. The defineConfig import appears only when locales exist, since only
// that branch calls it; otherwise the base config is exported unchanged. Locales are joined with
// loop.is_first, so ["en","de"] yields "en", "de" with no trailing comma. prefixDefaultLocale is
// written raw, so it must render as a JavaScript boolean.
std::string_view const astro_config =
    R"tpl({% if exists("locales") %}import { defineConfig } from 'astro/config';{% endif %}
import baseConfig from {{ template.imports.astroConfig }};

{% if exists("locales") -%}
export default defineConfig({
    ...baseConfig,
    i18n: {
        locales: [{% for loc in locales %}{% if not loop.is_first %}, {% endif %}{{ toJavaScriptLiteral(loc) }}{% endfor %}],
        defaultLocale: {{ toJavaScriptLiteral(defaultLocale) }},
        routing: {
            prefixDefaultLocale: {{ prefixDefaultLocale }}
        }
    }
});
{% else %}
export default baseConfig;
{% endif %})tpl";

// Changelog page shell: it places only the Header and Sidebar in the Layout. Sidebar is not
// imported here, so the included imports list must bind that name or the page will not compile.
// localeSelectorData is written raw inside braces, so it must already be JavaScript expression
// text.
std::string_view const changelog_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
</Layout>)tpl";

// Renders request middleware. With a defaultLocale, each request gets locals.i18n set before
// next() runs; without one, the handler ignores its context and only forwards. Both branches
// return next(), so the request chain continues either way.
std::string_view const i18n_middleware = R"tpl({% if exists("defaultLocale") %}

export function onRequest ({ locals }, next) {
  locals.i18n = {
    defaultLocale: {{toJavaScriptLiteral(defaultLocale)}},
  };
  return next();
};

{% else %}

export function onRequest (_, next) {
  return next();
};

{% endif %}
)tpl";

// An index page made only of a frontmatter block with a comment and no markup, so it renders an
// empty body.
std::string_view const multi_locale_index_page = R"tpl(---
// this page is required by Astro to make the redirect to default locale work
---)tpl";

// Index of all operations. Group is imported only when operationGroups is non-empty, matching its
// only use. Grouped operations are rendered first, then ungrouped ones. Each operation string is
// used directly as a component tag, so it must be a component name bound by the included imports.
std::string_view const operation_index_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% if length(operationGroups) > 0 %}import Group from {{ template.imports.Group }};{% endif %}
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    {% for group in operationGroups -%}
    <Group name={{ toAstroAttribute(group.name) }}>{% for operation in group.operations %}
        <{{ operation }} />{% endfor %}
    </Group>
    {%- endfor %}
    {% for operation in operations -%}
        <{{ operation }} />
    {%- endfor %}
</Layout>
)tpl";

// Component for one operation. Every import except the always-used ones is guarded by the same
// condition as the tag that needs it, and each trailing -%} trims the newline so skipped imports
// leave no blank lines. SecurityRequirements always renders, self-closing when the list is empty.
// Parameter, RequestBody and Property repeat one pattern: each constraint such as minimum is
// written only when its key exists, raw inside braces, so it must be a JSON number, and enum goes
// through toExpressionJson. Descriptions are written raw, while summary and ids go through
// toAstroAttribute. The usage component is used by name without an import here.
std::string_view const operation = R"tpl(---
import Operation from {{ template.imports.Operation }};
import SecurityRequirements from {{ template.imports.SecurityRequirements }};
{% if length(security.requirements) > 0 %}import SecurityRequirement from {{ template.imports.SecurityRequirement }};
{% endif -%}
{% if length(parameters) > 0 %}import Parameter from {{ template.imports.Parameter }};
{% endif -%}
{% if length(responses) > 0 %}import Responses from {{ template.imports.Responses }};
import Response from {{ template.imports.Response }};
{% endif -%}
{% if exists("requestBody") %}import RequestBody from {{ template.imports.RequestBody }};
{% if existsIn(requestBody, "properties") %}import Property from {{ template.imports.Property }};
{% endif %}{% endif -%}
import RequestExample from {{ template.imports.RequestExample }};
import CodeBlock from {{ template.imports.CodeBlock }};
import ResponseExamples from {{ template.imports.ResponseExamples }};
{% if exists("responseSchemas") %}import ResponseSchemas from {{ template.imports.ResponseSchemas }};
{% endif -%}
{% include "partial_imports.jinja" %}
---

<Operation id={{ toAstroAttribute(id) }} method={{ toAstroAttribute(method) }} path={{ toAstroAttribute(path) }}{% if exists("operationId") %} operationId={{ toAstroAttribute(operationId) }}{% endif %}{% if exists("summary") %} summary={{ toAstroAttribute(summary) }}{% endif %}{% if deprecated %} deprecated{% endif %}>
{% if exists("description") %}    <Fragment slot="description">{{ description }}</Fragment>
{% endif -%}
{% if length(security.requirements) > 0 %}    <SecurityRequirements{% if security.inherited %} inherited{% endif %}>
{% for requirement in security.requirements %}        <SecurityRequirement name={{ toAstroAttribute(requirement.scheme) }} />
{% endfor %}    </SecurityRequirements>
{% else %}    <SecurityRequirements{% if security.inherited %} inherited{% endif %} />
{% endif -%}
{% for parameter in parameters %}    <Parameter name={{ toAstroAttribute(parameter.name) }} type={{ toAstroAttribute(parameter.type) }}{% if parameter.required %} required{% endif %}{% if existsIn(parameter, "minimum") %} minimum={ {{ parameter.minimum }} }{% endif %}{% if existsIn(parameter, "maximum") %} maximum={ {{ parameter.maximum }} }{% endif %}{% if existsIn(parameter, "minLength") %} minLength={ {{ parameter.minLength }} }{% endif %}{% if existsIn(parameter, "maxLength") %} maxLength={ {{ parameter.maxLength }} }{% endif %}{% if existsIn(parameter, "minItems") %} minItems={ {{ parameter.minItems }} }{% endif %}{% if existsIn(parameter, "maxItems") %} maxItems={ {{ parameter.maxItems }} }{% endif %}{% if existsIn(parameter, "minProperties") %} minProperties={ {{ parameter.minProperties }} }{% endif %}{% if existsIn(parameter, "maxProperties") %} maxProperties={ {{ parameter.maxProperties }} }{% endif %}{% if existsIn(parameter, "enum") %} allowedValues={ {{ toExpressionJson(parameter.enum) }} }{% endif %} slot={{ toAstroAttribute(parameter.slot) }}>{% if existsIn(parameter, "description") %}
        <Fragment slot="description">{{ parameter.description }}</Fragment>
    {% endif %}</Parameter>
{% endfor -%}
{% if exists("requestBody") %}    <RequestBody type={{ toAstroAttribute(requestBody.type) }}{% if requestBody.required %} required{% endif %}{% if existsIn(requestBody, "minimum") %} minimum={ {{ requestBody.minimum }} }{% endif %}{% if existsIn(requestBody, "maximum") %} maximum={ {{ requestBody.maximum }} }{% endif %}{% if existsIn(requestBody, "minLength") %} minLength={ {{ requestBody.minLength }} }{% endif %}{% if existsIn(requestBody, "maxLength") %} maxLength={ {{ requestBody.maxLength }} }{% endif %}{% if existsIn(requestBody, "minItems") %} minItems={ {{ requestBody.minItems }} }{% endif %}{% if existsIn(requestBody, "maxItems") %} maxItems={ {{ requestBody.maxItems }} }{% endif %}{% if existsIn(requestBody, "minProperties") %} minProperties={ {{ requestBody.minProperties }} }{% endif %}{% if existsIn(requestBody, "maxProperties") %} maxProperties={ {{ requestBody.maxProperties }} }{% endif %}{% if existsIn(requestBody, "enum") %} allowedValues={ {{ toExpressionJson(requestBody.enum) }} }{% endif %} slot="request_body">
{% if existsIn(requestBody, "description") %}        <Fragment slot="description">{{ requestBody.description }}</Fragment>
{% endif %}{% if existsIn(requestBody, "properties") %}{% for property in requestBody.properties %}        <Property name={{ toAstroAttribute(property.name) }} type={{ toAstroAttribute(property.type) }}{% if property.required %} required{% endif %}{% if existsIn(property, "minimum") %} minimum={ {{ property.minimum }} }{% endif %}{% if existsIn(property, "maximum") %} maximum={ {{ property.maximum }} }{% endif %}{% if existsIn(property, "minLength") %} minLength={ {{ property.minLength }} }{% endif %}{% if existsIn(property, "maxLength") %} maxLength={ {{ property.maxLength }} }{% endif %}{% if existsIn(property, "minItems") %} minItems={ {{ property.minItems }} }{% endif %}{% if existsIn(property, "maxItems") %} maxItems={ {{ property.maxItems }} }{% endif %}{% if existsIn(property, "minProperties") %} minProperties={ {{ property.minProperties }} }{% endif %}{% if existsIn(property, "maxProperties") %} maxProperties={ {{ property.maxProperties }} }{% endif %}{% if existsIn(property, "enum") %} allowedValues={ {{ toExpressionJson(property.enum) }} }{% endif %} slot="properties">{% if existsIn(property, "description") %}
            <Fragment slot="description">{{ property.description }}</Fragment>
        {% endif %}</Property>
{% endfor %}{% endif %}    </RequestBody>
{% endif -%}
{% if length(responses) > 0 %}    <Responses slot="responses">
{% for response in responses %}        <Response status={{ toAstroAttribute(response.status) }}>
            <Fragment slot="description">{{ response.description }}</Fragment>
        </Response>
{% endfor %}    </Responses>
{% endif %}    <RequestExample method={{ toAstroAttribute(method) }} url={{ toAstroAttribute(path) }} slot="code">
{% if exists("curlRequest") %}        <CodeBlock slot="curl" code={ {{ toExpressionJson(curlRequest.code) }} }{% if curlRequest.generated %} generated{% endif %} />
{% endif %}{% if exists("vanillaJsRequest") %}        <CodeBlock slot="vanilla_js" code={ {{ toExpressionJson(vanillaJsRequest.code) }} }{% if vanillaJsRequest.generated %} generated{% endif %} />
{% endif %}    </RequestExample>
    <ResponseExamples slot="example">
{% for example in jsonResponses %}        <h3>{{ toAstroText(example.status) }}</h3>
        <CodeBlock code={ {{ toExpressionJson(example.code) }} }{% if example.generated %} generated{% endif %} />
{% endfor %}    </ResponseExamples>
{% if exists("responseSchemas") %}    <ResponseSchemas slot="responseSchemas">
{% for schema in responseSchemas %}        <h3>{{ toAstroText(schema.status) }} + {{ toAstroText(schema.mediaType) }}</h3>
        <CodeBlock code={ {{ toExpressionJson(schema.code) }} } />
{% endfor %}    </ResponseSchemas>
{% endif %}    <{{ usageComponentName }} slot="usages" />
</Operation>
)tpl";

// Page showing a single operation: operationName becomes the tag, so it must match a name bound by
// the included imports.
std::string_view const operation_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <{{ operationName }} />
</Layout>
)tpl";

// Lists where an operation is used. UsageEntry is imported only when usages is non-empty;
// UsageList always renders, so an operation with no usages still gets an empty list.
std::string_view const operation_usage = R"tpl(---
import UsageList from {{ template.imports.OperationUsageList }};
{% if length(usages) > 0 %}import UsageEntry from {{ template.imports.OperationUsageEntry }};
{% endif -%}
---

<UsageList>
    {% for usage in usages %}<UsageEntry href={{ toAstroAttribute(usage.href) }} label={{ toAstroAttribute(usage.label) }} />
    {% endfor %}
</UsageList>
)tpl";

// API overview component. Title and version are rendered unconditionally, so the data must always
// supply them. Each optional section has its import and tag under the same exists() test. Summary,
// terms and link text go through toAstroText, but description and the server and tag descriptions
// are written raw. Each security scheme is written raw inside braces, so it must already be a
// JavaScript expression such as an object literal.
std::string_view const overview = R"tpl(---
import OverviewBase from {{ template.imports.Overview }};
{% if exists("contact") %}import Contact from {{ template.imports.Contact }};
{% endif %}{% if exists("license") %}import License from {{ template.imports.License }};
{% endif %}{% if exists("externalDocs") %}import ExternalLink from {{ template.imports.ExternalLink }}
{% endif %}{% if exists("servers") %}import Server from {{ template.imports.Server }};
{% endif %}{% if exists("tags") %}import Tag from {{ template.imports.Tag }};
{% endif %}{% if exists("securitySchemes") %}import SecurityScheme from {{ template.imports.SecurityScheme }};
{% endif %}---

<OverviewBase>
    <Fragment slot="title">{{ toAstroText(title) }}</Fragment>
    <Fragment slot="version">{{ toAstroText(version) }}</Fragment>
{% if exists("summary") %}    <Fragment slot="summary">{{ toAstroText(summary) }}</Fragment>
{% endif %}{% if exists("description") %}    <Fragment slot="description">{{ description }}</Fragment>
{% endif %}{% if exists("termsOfService") %}    <Fragment slot="termsOfService">{{ toAstroText(termsOfService) }}</Fragment>
{% endif %}{% if exists("contact") %}    <Contact slot="contact"{% if existsIn(contact, "name") %} name={{ toAstroAttribute(contact.name) }}{% endif %}{% if existsIn(contact, "url") %} url={{ toAstroAttribute(contact.url) }}{% endif %}{% if existsIn(contact, "email") %} email={{ toAstroAttribute(contact.email) }}{% endif %} />
{% endif %}{% if exists("license") %}    <License slot="license" name={{ toAstroAttribute(license.name) }}{% if existsIn(license, "identifier") %} identifier={{ toAstroAttribute(license.identifier) }}{% endif %}{% if existsIn(license, "url") %} url={{ toAstroAttribute(license.url) }}{% endif %} />
{% endif %}{% if exists("externalDocs") %}    <ExternalLink href={{ toAstroAttribute(externalDocs.url) }} slot="externalDocs">{% if existsIn(externalDocs, "description") %}{{ toAstroText(externalDocs.description) }}{% endif %}</ExternalLink>
{% endif %}{% if exists("servers") %}{% for server in servers %}    <Server url={{ toAstroAttribute(server.url) }} slot="servers">{% if existsIn(server, "description") %}{{ server.description }}{% endif %}</Server>
{% endfor %}{% endif %}{% if exists("tags") %}{% for tag in tags %}    <Tag name={{ toAstroAttribute(tag.name) }} slot="tags">{% if existsIn(tag, "description") %}{{ tag.description }}{% endif %}</Tag>
{% endfor %}{% endif %}{% if exists("securitySchemes") %}{% for scheme in securitySchemes %}    <SecurityScheme slot="security" data={ {{ scheme }} } />
{% endfor %}{% endif %}</OverviewBase>
)tpl";

// Overview page shell. Overview is not imported here and must be bound by the included imports.
std::string_view const overview_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <Overview />
</Layout>
)tpl";

// Renders package.json. Name, version and the dependency key and spec pass through toJsonLiteral
// so the result stays valid JSON. The build script runs astro check before astro build, so type
// errors in generated components stop the build.
std::string_view const package_json = R"tpl({
  "name": {{ toJsonLiteral(name) }},
  "type": "module",
  "private": true,
  "version": {{ toJsonLiteral(version) }},
  "scripts": {
    "dev": "astro dev",
    "start": "astro dev",
    "build": "astro check && astro build",
    "preview": "astro preview",
    "astro": "astro"
  },
  "dependencies": {
    {{ toJsonLiteral(template.packageName) }}: {{ toJsonLiteral(template.packageSpec) }},
    "@astrojs/check": "^0.3.4",
    "@astrojs/tailwind": "^5.1.0",
    "astro": "^4.0.8",
    "astro-icon": "^1.0.1",
    "tailwindcss": "^3.4.0",
    "typescript": "^5.3.3"
  }
})tpl";

// Attributes spliced into the opening Layout tag of the page templates; each is emitted only when
// its key exists in html, so an empty html object yields no attributes.
std::string_view const partial_html_attributes =
    R"tpl(    {% if existsIn(html, "lang") %}lang={{ toAstroAttribute(html.lang) }}{% endif %}
    {% if existsIn(html, "title") %}title={{ toAstroAttribute(html.title) }}{% endif %}
    {% if existsIn(html, "author") %}author={{ toAstroAttribute(html.author) }}{% endif %}
    {% if existsIn(html, "description") %}description={{ toAstroAttribute(html.description) }}{% endif %}
    {% if existsIn(html, "generator") %}generator={{ toAstroAttribute(html.generator) }}{% endif %}
    {% if existsIn(html, "keywords") %}keywords={{ toAstroAttribute(html.keywords) }}{% endif %}
)tpl";

// Emits one import line per entry. The path is quoted by toJavaScriptLiteral, but the name is
// written raw and must be a valid identifier. The closing -%} trims the newline after the last
// entry.
std::string_view const partial_imports =
    R"tpl({% for import in imports %}import {{ import.name }} from {{ toJavaScriptLiteral(import.path) }};
{% endfor -%})tpl";

// Component for one schema resource. Unlike the operation template, the usage component is
// imported here from usageComponentImport placed inside literal double quotes, so that value must
// not contain a double quote. Property is imported even when there are no properties. A property
// gets required whenever its required key exists, whatever its value, unlike the truthiness test
// on parameter.required in the operation template.
std::string_view const resource = R"tpl(---
import Resource from {{ template.imports.Resource }};
import Property from {{ template.imports.Property }};
import {{ usageComponentName }} from "{{ usageComponentImport }}";
---

<Resource 
  id={{ toAstroAttribute(id) }} 
  name={{ toAstroAttribute(name) }} 
  type={{ toAstroAttribute(type) }}
  {% if exists("minimum") %}minimum={ {{ minimum }} }{% endif %}
  {% if exists("maximum") %}maximum={ {{ maximum }} }{% endif %}
  {% if exists("minLength") %}minLength={ {{ minLength }} }{% endif %}
  {% if exists("maxLength") %}maxLength={ {{ maxLength }} }{% endif %}
  {% if exists("minItems") %}minItems={ {{ minItems }} }{% endif %}
  {% if exists("maxItems") %}maxItems={ {{ maxItems }} }{% endif %}
  {% if exists("minProperties") %}minProperties={ {{ minProperties }} }{% endif %}
  {% if exists("maxProperties") %}maxProperties={ {{ maxProperties }} }{% endif %}
  {% if exists("enum") %}allowedValues={ {{ toExpressionJson(enum) }} }{% endif %}
>
  {% if exists("description") %}<Fragment slot="description">{{ description }}</Fragment>{% endif %}

  {% if exists("properties") %}
  {% for prop in properties -%}
  <Property
    name={{ toAstroAttribute(prop.name) }}
    type={{ toAstroAttribute(prop.type) }} 
    {% if existsIn(prop, "required") %}required{% endif %}
    {% if existsIn(prop, "minimum") %}minimum={ {{ prop.minimum }} }{% endif %}
    {% if existsIn(prop, "maximum") %}maximum={ {{ prop.maximum }} }{% endif %}
    {% if existsIn(prop, "minLength") %}minLength={ {{ prop.minLength }} }{% endif %}
    {% if existsIn(prop, "maxLength") %}maxLength={ {{ prop.maxLength }} }{% endif %}
    {% if existsIn(prop, "minItems") %}minItems={ {{ prop.minItems }} }{% endif %}
    {% if existsIn(prop, "maxItems") %}maxItems={ {{ prop.maxItems }} }{% endif %}
    {% if existsIn(prop, "minProperties") %}minProperties={ {{ prop.minProperties }} }{% endif %}
    {% if existsIn(prop, "maxProperties") %}maxProperties={ {{ prop.maxProperties }} }{% endif %}
    {% if existsIn(prop, "enum") %}allowedValues={ {{ toExpressionJson(prop.enum) }} }{% endif %}
    slot="properties"
  >
    {% if existsIn(prop, "description") %}<Fragment slot="description">{{ prop.description }}</Fragment>{% endif %}
  </Property>
  {% endfor %}
  {% endif %}

  <{{ usageComponentName }} slot="usages" />
</Resource>
)tpl";

// Index of resources. Group is imported and used only when resources is truthy, and the {%- -%}
// markers strip the surrounding whitespace. All resources share one group with the fixed name
// Resources.
std::string_view const resource_index_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% if resources %}import Group from {{ template.imports.Group}};{% endif %}
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    {%- if resources -%}
    <Group name="Resources">{% for resource in resources %}
        <{{ resource }} />{% endfor %}
    </Group>
    {%- endif -%}
</Layout>
)tpl";

// Page showing a single resource; resourceName becomes the tag and must be bound by the included
// imports.
std::string_view const resource_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <{{ resourceName }} />
</Layout>
)tpl";

// Same structure as the operation usage list, but its list and entry components come from the
// ResourceUsageList and ResourceUsageEntry imports.
std::string_view const resource_usage = R"tpl(---
import UsageList from {{ template.imports.ResourceUsageList }};
{% if length(usages) > 0 %}import UsageEntry from {{ template.imports.ResourceUsageEntry }};
{% endif -%}
---

<UsageList>
    {% for usage in usages %}<UsageEntry href={{ toAstroAttribute(usage.href) }} label={{ toAstroAttribute(usage.label) }} />
    {% endfor %}
</UsageList>
)tpl";

// Search page. httpMethods is written raw inside braces, so it must be JavaScript array or
// expression text. SearchEntry is imported only when operations is non-empty, which is the only
// case where the loop emits it. Each entry carries type="operation".
std::string_view const search_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
import SearchForm from {{ template.imports.SearchForm }};
import SearchResults from {{ template.imports.SearchResults }};
{% if length(operations) > 0 %}import SearchEntry from {{ template.imports.SearchEntry }};{% endif %}
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <SearchForm allowedMethods={ {{ httpMethods }} } />
    <SearchResults>
        {% for operation in operations %}
        <SearchEntry
            type="operation"
            method={{toAstroAttribute(operation.method)}}
            url={{toAstroAttribute(operation.url)}}
            href={{toAstroAttribute(operation.href)}}
            summary={{toAstroAttribute(operation.summary)}}
        />
        {% endfor %}
    </SearchResults>
</Layout>
)tpl";

// Builds the sidebar from items in order. A string item "overview", "operations" or "resources"
// picks a fixed component; any other item is a group when its type is "group", else a plain link.
// hasCustomGroups and hasCustomItems must agree with items, or tags are used without imports. For
// example, ["overview", {type:"group", text:"Guides", items:[{text:"Intro", href:"/intro"}]}]
// gives an OverviewItem, then a CustomItemGroup holding one nested CustomItem. Operations and
// Resources must be bound by the included imports.
std::string_view const sidebar = R"tpl(---
import SidebarBase from {{ template.imports.Sidebar }};
{% if hasCustomGroups %}import CustomItemGroup from {{ template.imports.CustomItemGroup }};{% endif %}
{% if hasCustomItems %}import CustomItem from {{ template.imports.CustomItem }};{% endif %}
import OverviewItem from {{ template.imports.OverviewItem }};
{% include "partial_imports.jinja" %}
---

<SidebarBase slot="sidebar">
    {% for item in items %}
    {% if item == "overview" %}<OverviewItem href={{ toAstroAttribute(overviewUrl) }} />
    {% else if item == "operations" %}<Operations />
    {% else if item == "resources" %}<Resources />
    {% else if item.type == "group" %}<CustomItemGroup text={{ toAstroAttribute(item.text) }}>
        {% for subitem in item.items %}
        <CustomItem text={{ toAstroAttribute(subitem.text) }} href={{ toAstroAttribute(subitem.href) }} nested />{% endfor %}
    </CustomItemGroup>
    {% else %}<CustomItem text={{ toAstroAttribute(item.text) }} href={{ toAstroAttribute(item.href) }} />
    {% endif %}
    {% endfor %}
</SidebarBase>)tpl";

// Sidebar list of operations: grouped operations go inside an OperationItemGroup per group, then
// ungrouped ones are placed in the wrapper's operations slot. Each item passes href, method, url,
// summary and layout through toAstroAttribute.
std::string_view const sidebar_operations = R"tpl(---
import OperationsWrapper from {{ template.imports.OperationsWrapper }};
import OperationItem from {{ template.imports.OperationItem }};
import OperationItemGroup from {{ template.imports.OperationItemGroup }};
---

<OperationsWrapper>{% for group in operationGroups %}
    <OperationItemGroup summary={{ toAstroAttribute(group.name) }}>{% for operation in group.operations %}
        <OperationItem
            href={{ toAstroAttribute(operation.href) }}
            method={{ toAstroAttribute(operation.method) }}
            url={{ toAstroAttribute(operation.url) }}
            summary={{ toAstroAttribute(operation.summary) }}
            layout={{ toAstroAttribute(operation.layout) }}
        />{% endfor %}
    </OperationItemGroup>
    {% endfor %}
    {%- for operation in operations %}
    <OperationItem
        href={{ toAstroAttribute(operation.href) }}
        method={{ toAstroAttribute(operation.method) }}
        url={{ toAstroAttribute(operation.url) }}
        summary={{ toAstroAttribute(operation.summary) }}
        layout={{ toAstroAttribute(operation.layout) }}
        slot="operations"
    />{% endfor %}
</OperationsWrapper>)tpl";

// Sidebar list of resources, one ResourceItem per entry, with the title from the resource name and
// the url from its url.
std::string_view const sidebar_resources = R"tpl(---
import ResourceWrapper from {{ template.imports.ResourcesWrapper }};
import ResourceItem from {{ template.imports.ResourceItem }};
---

<ResourceWrapper>{% for resource in resources %}
    <ResourceItem title={{ toAstroAttribute(resource.name) }} url={{ toAstroAttribute(resource.url) }} />{% endfor %}
</ResourceWrapper>)tpl";

// Page that puts the whole site on one page: Overview, then the operation groups, then ungrouped
// operations, then all resources in one group named Resources. Group is imported unconditionally
// since groups usually appear.
std::string_view const single_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
import Group from {{ template.imports.Group }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <Overview />
    {% for group in operationGroups %}<Group name={{ toAstroAttribute(group.name) }}>{% for operation in group.operations %}
        <{{ operation }} />{% endfor %}
    </Group>
    {% endfor -%}
    {% for operation in operations -%}
    <{{ operation }} />
    {% endfor -%}
    {%- if resources -%}
    <Group name="Resources">{% for resource in resources %}
        <{{ resource }} />{% endfor %}
    </Group>
    {%- endif -%}
</Layout>
)tpl";

// Tailwind config. The content globs scan the package sources in a node_modules two levels up and
// in the local node_modules, plus the site's own src, so classes used in either place are kept.
// template.packageDir is inserted raw into the quoted glob strings.
std::string_view const tailwind_config = R"tpl(/** @type {import('tailwindcss').Config} */
export default {
  content: [
    '../../node_modules/{{ template.packageDir }}/src/**/*.{astro,html,js,md,mdx,ts}',
    './node_modules/{{ template.packageDir }}/src/**/*.{astro,html,js,md,mdx,ts}',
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
})tpl";

std::string_view const typescript_config = R"tpl({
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
})tpl";

// Page listing operations with no group wrapper; it is also used as the group page, so a change
// here alters both.
std::string_view const ungrouped_operations_page = R"tpl(---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    {% for operation in operations %}
    <{{ operation }} />
    {% endfor %}
</Layout>
)tpl";

// A group's page lists its operations exactly as the page of the ungrouped ones does.
std::string_view const operation_group_page = ungrouped_operations_page;

}  // namespace corvane::openapi_generator::doc_html::resources
