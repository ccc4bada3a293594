{% if exists("locales") %}import { defineConfig } from 'astro/config';{% endif %}{% if exists("componentChunks") %}
import { fileURLToPath } from 'node:url';{% endif %}
import baseConfig from {{ template.imports.astroConfig }};
{% if exists("componentChunks") %}
// The site's components are bundled in {{ componentChunks }} chunks of about a thousand each: Node
// renders the pages of one chunk of many thousands ever more slowly as the chunk grows.
const posixPath = (path) => path.replaceAll('\\', '/');
const componentsFolder = posixPath(fileURLToPath(new URL('./src/components/', import.meta.url)));
const baseOutput = baseConfig.vite?.build?.rollupOptions?.output ?? {};
const componentChunk = (id, meta) => {
    if (posixPath(id).startsWith(componentsFolder)) {
        let hash = 0;
        for (const character of id.slice(componentsFolder.length)) {
            hash = (hash * 31 + character.codePointAt(0)) >>> 0;
        }
        return `components-${hash % {{ componentChunks }}}`;
    }
    return typeof baseOutput.manualChunks === 'function' ? baseOutput.manualChunks(id, meta) : undefined;
};
const chunkedConfig = {
    ...baseConfig,
    vite: {
        ...baseConfig.vite,
        build: {
            ...baseConfig.vite?.build,
            rollupOptions: {
                ...baseConfig.vite?.build?.rollupOptions,
                output: { ...baseOutput, manualChunks: componentChunk }
            }
        }
    }
};{% set config = "chunkedConfig" %}{% else %}{% set config = "baseConfig" %}{% endif %}
{% if exists("locales") -%}
export default defineConfig({
    ...{{ config }},
    i18n: {
        locales: [{% for loc in locales %}{% if not loop.is_first %}, {% endif %}{{ toJavaScriptLiteral(loc) }}{% endfor %}],
        defaultLocale: {{ toJavaScriptLiteral(defaultLocale) }},
        routing: {
            prefixDefaultLocale: {{ prefixDefaultLocale }}
        }
    }
});
{% else %}
export default {{ config }};
{% endif %}