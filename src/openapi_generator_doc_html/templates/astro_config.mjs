{% if exists("locales") %}import { defineConfig } from 'astro/config';{% endif %}{% if exists("componentChunks") %}
import { fileURLToPath } from 'node:url';{% endif %}
import baseConfig from {{ template.imports.astroConfig }};
{% if exists("componentChunks") %}
// The site's components are bundled in {{ length(componentChunks) }} chunks of about a thousand each: Node
// renders the pages of one chunk of many thousands ever more slowly as the chunk grows. Each
// component comes after those it imports, so a chunk imports only from the chunks before it: no
// two chunks import each other.
const componentChunks = {
{% for chunk, files in componentChunks %}    {{ toJavaScriptLiteral(chunk) }}: [
{% for file in files %}        {{ toJavaScriptLiteral(file) }},
{% endfor %}    ],
{% endfor %}};
const chunkOfComponent = new Map(
    Object.entries(componentChunks).flatMap(([chunk, files]) => files.map((file) => [file, chunk]))
);
const posixPath = (path) => path.replaceAll('\\', '/');
const componentsFolder = posixPath(fileURLToPath(new URL('./src/components/', import.meta.url)));
const baseOutput = baseConfig.vite?.build?.rollupOptions?.output ?? {};
const componentChunk = (id, meta) => {
    const path = posixPath(id);
    if (path.startsWith(componentsFolder)) {
        const chunk = chunkOfComponent.get(path.slice(componentsFolder.length));
        if (chunk !== undefined) return chunk;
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