---
import SidebarBase from {{ template.imports.Sidebar }};
{% if hasCustomGroups %}import CustomItemGroup from {{ template.imports.CustomItemGroup }};{% endif %}
{% if hasCustomItems %}import CustomItem from {{ template.imports.CustomItem }};{% endif %}
import OverviewItem from {{ template.imports.OverviewItem }};
{% include "partial_imports.jinja" %}
---

<SidebarBase slot="sidebar">
    {% for item in items %}
    {% if item == "overview" %}<OverviewItem href="{{ overviewUrl }}" />
    {% else if item == "operations" %}<Operations />
    {% else if item == "resources" %}<Resources />
    {% else if item.type == "group" %}<CustomItemGroup text="{{ item.text }}">
        {% for subitem in item.items %}
        <CustomItem text="{{ subitem.text }}" href="{{ subitem.href }}" nested />{% endfor %}
    </CustomItemGroup>
    {% else %}<CustomItem text="{{ item.text }}" href="{{ item.href }}" />
    {% endif %}
    {% endfor %}
</SidebarBase>