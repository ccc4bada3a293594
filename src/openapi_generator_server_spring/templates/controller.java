package {{packageName}};

{% include "import_list.jinja" %}

@RestController
class {{className}} {
    private final {{serviceInterfaceName}} {{serviceNameVar}};

    {{className}}({{serviceInterfaceName}} {{serviceNameVar}}) {
        this.{{serviceNameVar}} = {{serviceNameVar}};
    }

    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
}