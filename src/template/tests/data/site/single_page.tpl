---
import Layout from {{ template.imports.Layout }};
import Header from {{ template.imports.Header }};
import Group from {{ template.imports.Group }};
{% include "partial_imports.jinja" %}
---

<Layout {% include "partial_html_attributes.jinja" %}>
    <Header slot="header" {% if exists("localeSelectorData") %}i18n={ {{localeSelectorData}} }{% endif %}/>
    <Sidebar slot="sidebar" />
    <Overview />
    {% for group in operationGroups %}<Group name="{{ group.name }}">{% for operation in group.operations %}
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
