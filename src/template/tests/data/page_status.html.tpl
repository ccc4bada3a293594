{% extends "html.jinja" %}
{% block body %}<h1><div class="status">{{description}}</div></h1>{% endblock %}