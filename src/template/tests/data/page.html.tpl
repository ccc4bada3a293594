<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8"/>
  <title>{{title}}</title>
  {% include "html_styles.jinja" %}
</head>
<body>
  {% block body %}{% endblock %}
</body>
</html>