@Override
public {{result.type}} {{methodName}}({% include "function_decl_param_list.jinja" %}) {
    {%- if existsIn(result, "value") %}return {{result.value}};{% endif -%}
}
