---
import ResourceWrapper from {{ template.imports.ResourcesWrapper }};
import ResourceItem from {{ template.imports.ResourceItem }};
---

<ResourceWrapper>{% for resource in resources %}
    <ResourceItem title="{{ resource.name }}" url="{{ resource.url }}" />{% endfor %}
</ResourceWrapper>