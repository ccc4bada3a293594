{% if exists("locales") %}import { defineConfig } from 'astro/config';{% endif %}
import baseConfig from {{ template.imports.astroConfig }};

{% if exists("locales") -%}
export default defineConfig({
    ...baseConfig,
    i18n: {
        locales: [{% for loc in locales %}{% if not loop.is_first %}, {% endif %}{{ toJavaScriptLiteral(loc) }}{% endfor %}],
        defaultLocale: {{ toJavaScriptLiteral(defaultLocale) }},
        routing: {
            prefixDefaultLocale: {{ prefixDefaultLocale }}
        }
    }
});
{% else %}
export default baseConfig;
{% endif %}