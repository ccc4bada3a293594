---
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
