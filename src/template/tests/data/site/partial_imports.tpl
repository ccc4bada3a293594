{% for import in imports %}import {{ import.name }} from {{ toJavaScriptLiteral(import.path) }};
{% endfor -%}