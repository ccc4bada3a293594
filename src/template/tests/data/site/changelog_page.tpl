---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
</Layout>