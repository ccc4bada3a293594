{#
Writes the Java imports in "imports", one per line.
-#}
{% for import in imports %}import {{import}};
{% endfor -%}