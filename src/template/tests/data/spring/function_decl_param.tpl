{#
Writes one formal parameter of a function declaration from "arg".
-#}
{% if length(arg.annotation) > 0 %}{{arg.annotation}} {% endif %}{{arg.type}} {{arg.name}}