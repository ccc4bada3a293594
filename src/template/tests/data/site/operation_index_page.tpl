---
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
