{% extends "html.jinja" %}
{% block body %}
{% endblock %}