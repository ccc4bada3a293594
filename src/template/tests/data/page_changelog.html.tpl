{% extends "html.jinja" %}
{% block body -%}
<ul>
  <li>Total: {{counts.total}}</li>
  <li>Breaking changes: {{counts.breaking}}</li>
  <li>Non-breaking changes: {{counts.nonBreaking}}</li>
</ul>
<section id="diffs">{% if exists("metadata") %}
  <section id="metadata">
    <h3>Metadata</h3>
    <div>The following fields has changed: {{ join(metadata, ", ") }}</div>
  </section>{% endif %}
  {% if length(added) > 0 %}<section id="added">
    <h3>Operations Added</h3>
    {% if length(added) > 0 %}<ul>
    {% for item in added %}<li class="{{item.class}}">{{upper(item.method)}} {{item.url}} at ({{item.line}}, {{item.column}})</li>
    {% endfor %}</ul>{% endif %}
  </section>{% endif %}
  {% if length(removed) > 0 %}<section id="removed">
    <h3>Operations Removed</h3>
    {% if length(removed) > 0 %}<ul>
    {% for item in removed %}<li class="{{item.class}}">{{upper(item.method)}} {{item.url}} at ({{item.line}}, {{item.column}})</li>
    {% endfor %}</ul>{% endif %}
  </section>{% endif %}
  {% if length(deprecated) > 0 %}<section id="deprecated">
    <h3>Operations Deprecated</h3>
    {% if length(deprecated) > 0 %}<ul>
    {% for item in deprecated %}<li class="{{item.class}}">{{upper(item.method)}} {{item.url}} at ({{item.line}}, {{item.column}})</li>
    {% endfor %}</ul>{% endif %}
  </section>{% endif %}
  {% if length(modified) > 0 %}<section id="modified">
    <h3>Operations Modified</h3>
    {% for change in modified %}{% set change = change %}
    {% include "html_changelog_modified_operation.jinja" %}{%- endfor %}
  </section>{% endif %}
</section>
{%- endblock -%}