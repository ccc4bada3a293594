---
import UsageList from {{ template.imports.ResourceUsageList }};
{% if length(usages) > 0 %}import UsageEntry from {{ template.imports.ResourceUsageEntry }};
{% endif -%}
---

<UsageList>
    {% for usage in usages %}<UsageEntry href="{{ usage.href }}" label="{{ usage.label }}" />
    {% endfor %}
</UsageList>
