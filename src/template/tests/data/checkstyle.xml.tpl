<?xml version="1.0" encoding="utf-8"?>
<checkstyle version="1.0.0">{% for file in files %}
  <file name="{{file.path}}">
    {% for issue in file.issues %}
      <error line="{{issue.line}}" severity="{{issue.severity}}" message="{{issue.message}}" source="{{issue.ruleId}}"/>
    {% endfor %}
  </file>
{% endfor %}</checkstyle>