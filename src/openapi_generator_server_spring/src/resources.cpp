/*
 * Holds the Jinja-style template texts for each generated Java file and method, as raw strings
 * that the parts compile through the context. Class templates take the package and class names,
 * the imports and the already rendered method bodies. Method templates take the method's names,
 * its result and its arguments.
 */
#include "resources.h"

namespace corvane::openapi_generator::server_spring::resources {

std::string_view const app_class = R"~(package {{packageName}};

import org.springframework.boot.SpringApplication;
import org.springframework.boot.autoconfigure.SpringBootApplication;

@SpringBootApplication
public class {{className}} {
    public static void main(String[] args) {
        SpringApplication.run({{className}}.class, args);
    }
})~";

// The service is passed to the constructor and kept in a final field named by serviceNameVar.
std::string_view const controller = R"~(package {{packageName}};

{% include "import_list.jinja" %}

@RestController
class {{className}} {
    private final {{serviceInterfaceName}} {{serviceNameVar}};

    {{className}}({{serviceInterfaceName}} {{serviceNameVar}}) {
        this.{{serviceNameVar}} = {{serviceNameVar}};
    }

    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
})~";

// With a non-empty requestMethod, the mapping takes both value and method; otherwise it takes only
// the URL literal. The result annotation is written only when it is not empty, and return appears
// only for a result that is not void.
std::string_view const controller_method =
    R"~({{methodAnnotation}}({% if length(requestMethod) > 0 %}value = {{toJavaStringLiteral(methodUrl)}}, method = {{requestMethod}}{% else %}{{toJavaStringLiteral(methodUrl)}}{% endif %})
{% if length(result.annotation) >0 %}{{result.annotation}} {% endif %}{{result.type}} {{methodName}}({% if length(args) > 0 -%}
    {% for arg in args %}{{arg.annotation}} {{arg.type}} {{arg.name}}{% if not loop.is_last %}, {% endif %}{% endfor -%}
{%- endif %}) {
    {% if result.type != "void" %}return {% endif %}this.service.{{serviceMethodName}}({% for arg in args %}{{arg.name}}{% if not loop.is_last %}, {% endif %}{% endfor -%});
}
)~";

std::string_view const controller_test = R"~(package {{packageName}};

{% include "import_list.jinja" %}

class {{className}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
})~";

// A test stub: its annotations, then a void method without parameters.
std::string_view const controller_test_method = R"~({{methodAnnotations}} void {{methodName}}() {
    // ADD YOUR CODE HERE
}
)~";

// An empty annotation leaves no leading space.
std::string_view const function_decl_param = R"~({#
Writes one formal parameter of a function declaration from "arg".
-#}
{% if length(arg.annotation) > 0 %}{{arg.annotation}} {% endif %}{{arg.type}} {{arg.name}})~";

std::string_view const function_decl_param_list = R"~({#
Writes the formal parameters in "args", separated by commas.
-#}
{% for arg in args %}{% include "function_decl_param.jinja" %}{% if not loop.is_last %}, {% endif %}{% endfor %})~";

std::string_view const import_list = R"~({#
Writes the Java imports in "imports", one per line.
-#}
{% for import in imports %}import {{import}};
{% endfor -%})~";

// Components are separated by a comma and a new line. The no-argument constructor is written only
// when there are fields, since a record without components already has a constructor without
// parameters.
std::string_view const named_type = R"~(package {{packageName}};

{% include "import_list.jinja" %}

public record {{className}} ({% if length(fields) > 0 %}
    {% for field in fields %}{%- if not loop.is_first %},
    {% endif %}{{field.annotation}} {{field.type}} {{field.name}}{% endfor %}
{% endif %}) {
    {% if length(fields) > 0 %}{% include "named_type_noarg_ctor.jinja" %}{% endif %}
}
)~";

// Each component gets a placeholder chosen by its type text: true, 42, 3.14, "Hello", List.of()
// for any type starting with List, and otherwise new T(), which needs T to have a no-argument
// constructor, as generated records with fields do.
std::string_view const named_type_noarg_ctor = R"~({#
Generates body of a no-arg constructor for a named type.
-#}
public {{className}}() {
    this({% for field in fields -%}
        {%- if not loop.is_first %}, {% endif -%}
        {%- if field.type == "Boolean" -%}
            true
        {%- else -%}
            {%- if field.type == "Integer" -%}
                42
            {%- else -%}
                {%- if field.type == "Double" -%}
                    3.14
                {%- else -%}
                    {%- if field.type == "String" -%}
                        "Hello"
                    {%- else -%}
                        {%- if startsWith(field.type, "List") -%}
                            List.of()
                        {%- else -%}
                            new {{field.type}}()
                        {%- endif -%}
                    {%- endif -%}
                {%- endif -%}
            {%- endif -%}
        {%- endif -%}
    {%- endfor %});
})~";

std::string_view const service_class = R"~(package {{packageName}};

{% include "import_list.jinja" %}

@Service
public class {{className}} implements {{interfaceName}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
})~";

// return is written only when result holds a "value"; otherwise the body stays empty.
std::string_view const service_class_method = R"~(@Override
public {{result.type}} {{methodName}}({% include "function_decl_param_list.jinja" %}) {
    {%- if existsIn(result, "value") %}return {{result.value}};{% endif -%}
}
)~";

std::string_view const service_interface = R"~(package {{packageName}};

{% include "import_list.jinja" %}

@Service
public interface {{interfaceName}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
})~";

// Interface methods end in a semicolon, without a body.
std::string_view const service_interface_method =
    R"~({{result.type}} {{methodName}}({% include "function_decl_param_list.jinja" %});
)~";

}  // namespace corvane::openapi_generator::server_spring::resources
