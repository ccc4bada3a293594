{#
Writes the formal parameters in "args", separated by commas.
-#}
{% for arg in args %}{% include "function_decl_param.jinja" %}{% if not loop.is_last %}, {% endif %}{% endfor %}