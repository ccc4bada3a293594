/*
 * Holds the template texts as raw string constants, which the HTML formatters parse and render.
 * "html" is the frame: it includes the style partial under the name html_styles.jinja and exposes
 * a body block. Each report template extends the frame under the name html.jinja and fills that
 * block. The changelog body includes one operation partial for each modified operation. The names
 * used in include and extends must match the names the formatters register.
 */
#include "resources.h"

// The HTML report pages: the page frame with its style sheet, and one body per report. The
// formatters render them with HTML escaping on, so values from the documents stay text.

namespace corvane::openapi_diff::resources {

// The page title comes from the data's "title" key, and the body block stays empty unless a report
// template overrides it.
std::string_view const html = R"html(<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8"/>
  <title>{{title}}</title>
  {% include "html_styles.jinja" %}
</head>
<body>
  {% block body %}{% endblock %}
</body>
</html>)html";

// Inserted into the head of every page; elements take their colour from the class names given in
// the data.
std::string_view const html_styles = R"html(<style>
    body {
      font-family: Arial, "Helvetica Neue", Helvetica, sans-serif;
      font-size: 16px;
      font-weight: normal;
      margin: 0;
      padding: 0;
      color: #333;
    }
    .pos { color: #ddd; }
    .error { color: #b94a48; }
    .warning { color: #f0ad4e; }
  </style>)html";

// Reads only "description", the headline of the largest severity.
std::string_view const html_status = R"html({% extends "html.jinja" %}
{% block body %}<h1><div class="status">{{description}}</div></h1>{% endblock %})html";

// The body is left empty, so the page renders the frame with its title and nothing more.
std::string_view const html_detailed = R"html({% extends "html.jinja" %}
{% block body %}
{% endblock %})html";

// The data must hold "added", "removed", "deprecated" and "modified" as arrays, because each
// section is guarded by a length test. "metadata" is tested with exists, so the formatter adds it
// only when something changed. The "-" markers trim the whitespace around the block tags. Each
// list item shows the upper-cased method, the path and the (line, column) position.
std::string_view const html_changelog = R"html({% extends "html.jinja" %}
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
{%- endblock -%})html";

// Reads one modified-operation entry as "change". The method is upper-cased here, "metadata" is
// tested with existsIn because the key may be absent, and the totals of parameters, responses and
// security decide whether each block shows. For example, a security entry of 1 added, 0 removed
// and 0 modified prints "Security requirements: 1 added, 0 removed, 0 modified.".
std::string_view const html_changelog_modified_operation = R"html(<div class="{{change.class}}">
      <h4>{{upper(change.method)}} {{change.url}}</h4>
      <span>at ({{change.line}}, {{change.column}})</span>
      {% if existsIn(change, "metadata") %}<div>The following fields has changed: {{join(change.metadata, ", ")}}</div>{% endif %}
      {% if change.parameters.total > 0 %}<div>
        <h4>Parameters</h4>
        {% if length(change.parameters.added) > 0 %}<div>Added: {{join(change.parameters.added, ", ")}}</div>{% endif %}
        {% if length(change.parameters.removed) > 0 %}<div>Removed: {{join(change.parameters.removed, ", ")}}</div>{% endif %}
        {% if length(change.parameters.modified) > 0 %}<div>Modified: {{join(change.parameters.modified, ", ")}}</div>{% endif %}
      </div>{% endif %}
      {% if change.requestBody %}<div>Request body changed</div>{% endif %}
      {% if change.responses.total > 0 %}<div>
        <h4>Responses</h4>
        {% if length(change.responses.added) > 0 %}<div>Added: {{join(change.responses.added, ", ")}}</div>{% endif %}
        {% if length(change.responses.removed) > 0 %}<div>Removed: {{join(change.responses.removed, ", ")}}</div>{% endif %}
        {% if length(change.responses.modified) > 0 %}<div>Modified: {{join(change.responses.modified, ", ")}}</div>{% endif %}
      </div>{% endif %}
      {% if change.security.total > 0 %}<div>
        Security requirements: {{change.security.added}} added, {{change.security.removed}} removed, {{change.security.modified}} modified.
      </div>{% endif %}
    </div>)html";

}  // namespace corvane::openapi_diff::resources
