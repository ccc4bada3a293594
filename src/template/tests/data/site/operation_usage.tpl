---
import UsageList from {{ template.imports.OperationUsageList }};
{% if length(usages) > 0 %}import UsageEntry from {{ template.imports.OperationUsageEntry }};
{% endif -%}
---

<UsageList>
    {% for usage in usages %}<UsageEntry href={{ toAstroAttribute(usage.href) }} label={{ toAstroAttribute(usage.label) }} />
    {% endfor %}
</UsageList>
