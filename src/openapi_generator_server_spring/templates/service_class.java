package {{packageName}};

{% include "import_list.jinja" %}

@Service
public class {{className}} implements {{interfaceName}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
}