---
import OperationsWrapper from {{ template.imports.OperationsWrapper }};
import OperationItem from {{ template.imports.OperationItem }};
import OperationItemGroup from {{ template.imports.OperationItemGroup }};
---

<OperationsWrapper>{% for group in operationGroups %}
    <OperationItemGroup summary="{{ group.name }}">{% for operation in group.operations %}
        <OperationItem
            href="{{ operation.href }}"
            method="{{ operation.method }}"
            url="{{ operation.url }}"
            summary="{{ operation.summary }}"
            layout="{{ operation.layout }}"
        />{% endfor %}
    </OperationItemGroup>
    {% endfor %}
    {%- for operation in operations %}
    <OperationItem
        href="{{ operation.href }}"
        method="{{ operation.method }}"
        url="{{ operation.url }}"
        summary="{{ operation.summary }}"
        layout="{{ operation.layout }}"
        slot="operations"
    />{% endfor %}
</OperationsWrapper>