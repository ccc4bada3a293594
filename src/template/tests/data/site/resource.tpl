---
import Resource from {{ template.imports.Resource }};
import Property from {{ template.imports.Property }};
import {{ usageComponentName }} from "{{ usageComponentImport }}";
---

<Resource 
  id="{{ id }}" 
  name="{{ name }}" 
  type="{{ type }}"
  {% if exists("minimum") %}minimum={ {{ minimum }} }{% endif %}
  {% if exists("maximum") %}maximum={ {{ maximum }} }{% endif %}
  {% if exists("minLength") %}minLength={ {{ minLength }} }{% endif %}
  {% if exists("maxLength") %}maxLength={ {{ maxLength }} }{% endif %}
  {% if exists("minItems") %}minItems={ {{ minItems }} }{% endif %}
  {% if exists("maxItems") %}maxItems={ {{ maxItems }} }{% endif %}
  {% if exists("minProperties") %}minProperties={ {{ minProperties }} }{% endif %}
  {% if exists("maxProperties") %}maxProperties={ {{ maxProperties }} }{% endif %}
  {% if exists("enum") %}allowedValues={ {{ enum }} }{% endif %}
>
  {% if exists("description") %}<Fragment slot="description">{{ description }}</Fragment>{% endif %}

  {% if exists("properties") %}
  {% for prop in properties -%}
  <Property
    name="{{ prop.name }}"
    type="{{ prop.type }}" 
    {% if existsIn(prop, "required") %}required{% endif %}
    {% if existsIn(prop, "minimum") %}minimum={ {{ prop.minimum }} }{% endif %}
    {% if existsIn(prop, "maximum") %}maximum={ {{ prop.maximum }} }{% endif %}
    {% if existsIn(prop, "minLength") %}minLength={ {{ prop.minLength }} }{% endif %}
    {% if existsIn(prop, "maxLength") %}maxLength={ {{ prop.maxLength }} }{% endif %}
    {% if existsIn(prop, "minItems") %}minItems={ {{ prop.minItems }} }{% endif %}
    {% if existsIn(prop, "maxItems") %}maxItems={ {{ prop.maxItems }} }{% endif %}
    {% if existsIn(prop, "minProperties") %}minProperties={ {{ prop.minProperties }} }{% endif %}
    {% if existsIn(prop, "maxProperties") %}maxProperties={ {{ prop.maxProperties }} }{% endif %}
    {% if existsIn(prop, "enum") %}allowedValues={ {{ prop.enum }} }{% endif %}
    slot="properties"
  >
    {% if existsIn(prop, "description") %}<Fragment slot="description">{{ prop.description }}</Fragment>{% endif %}
  </Property>
  {% endfor %}
  {% endif %}

  <{{ usageComponentName }} slot="usages" />
</Resource>
