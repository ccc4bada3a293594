{{methodAnnotation}}({% if length(requestMethod) > 0 %}value = {{toJavaStringLiteral(methodUrl)}}, method = {{requestMethod}}{% else %}{{toJavaStringLiteral(methodUrl)}}{% endif %})
{% if length(result.annotation) >0 %}{{result.annotation}} {% endif %}{{result.type}} {{methodName}}({% if length(args) > 0 -%}
    {% for arg in args %}{{arg.annotation}} {{arg.type}} {{arg.name}}{% if not loop.is_last %}, {% endif %}{% endfor -%}
{%- endif %}) {
    {% if result.type != "void" %}return {% endif %}this.service.{{serviceMethodName}}({% for arg in args %}{{arg.name}}{% if not loop.is_last %}, {% endif %}{% endfor -%});
}
