package {{packageName}};

{% include "import_list.jinja" %}

@Service
public interface {{interfaceName}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
}