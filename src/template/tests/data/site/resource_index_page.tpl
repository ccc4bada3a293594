---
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
