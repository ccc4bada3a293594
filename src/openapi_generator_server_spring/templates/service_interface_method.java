{{result.type}} {{methodName}}({% include "function_decl_param_list.jinja" %});
