package {{packageName}};

{% include "import_list.jinja" %}

class {{className}} {
    {% for methodBody in methodBodies %}{{methodBody}}{% endfor %}
}