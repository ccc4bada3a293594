{% if length(added) > 0 -%}
## Operations Added

{% for op in added %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(removed) > 0 %}
## Operations Removed

{% for op in removed %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(deprecated) > 0 %}
## Operations Deprecated

{% for op in deprecated %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(modified) > 0 %}
## Operations Modified

{% for op in modified %}- {{op.severity}}
{% endfor %}
{% endif -%}