#include "resources.h"

// The Markdown report templates. Heading lines start with "## ", so the formatters move the line
// statement prefix out of their way.

namespace corvane::openapi_diff::resources {

std::string_view const markdown_status = R"md(## Severity

{{severity}}
)md";

std::string_view const markdown_changelog = R"md({% if length(added) > 0 -%}
## Operations Added

{% for op in added %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(removed) > 0 %}
## Operations Removed

{% for op in removed %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(deprecated) > 0 %}
## Operations Deprecated

{% for op in deprecated %}- {{upper(op.method)}} {{op.url}} at ({{op.line}}, {{op.column}})
{% endfor %}
{% endif -%}

{% if length(modified) > 0 %}
## Operations Modified

{% for op in modified %}- {{op.severity}}
{% endfor %}
{% endif -%})md";

std::string_view const markdown_detailed = "";

}  // namespace corvane::openapi_diff::resources
