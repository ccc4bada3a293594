{#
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
}