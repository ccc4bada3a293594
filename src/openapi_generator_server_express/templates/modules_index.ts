import { type Express } from 'express';
{% for imp in imports %}import * as {{imp.name}} from {{toJavaScriptLiteral(imp.path)}};
{% endfor %}

export function includeMe(app: Express) {
    {% for imp in imports %}{{imp.name}}.includeMe(app);
    {% endfor %}
}
