package {{packageName}};

{% include "import_list.jinja" %}

public record {{className}} ({% if length(fields) > 0 %}
    {% for field in fields %}{%- if not loop.is_first %},
    {% endif %}{{field.annotation}} {{field.type}} {{field.name}}{% endfor %}
{% endif %}) {
    {% if length(fields) > 0 %}{% include "named_type_noarg_ctor.jinja" %}{% endif %}
}
