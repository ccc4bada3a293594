#pragma once

// The templates of the documentation site, compiled by the parts that render them. The texts
// are exact: none of them adds a line break of its own after its last line.

#include <string_view>

namespace corvane::openapi_generator::doc_html::resources {

// astro.config.mjs: the template package's Astro configuration, with locale routing when the site
// has locales.
extern std::string_view const astro_config;
// The changelog page.
extern std::string_view const changelog_page;
// src/middleware/index.ts: tells every request the default locale, when there is one.
extern std::string_view const i18n_middleware;
// The root index page that locale routing redirects from when the default locale has a prefix.
extern std::string_view const multi_locale_index_page;
// The page of all operations.
extern std::string_view const operation_index_page;
// The component documenting one operation: request, responses, samples and usages.
extern std::string_view const operation;
// The page of the operations of one tag.
extern std::string_view const operation_group_page;
// The page of one operation.
extern std::string_view const operation_page;
// The component listing where an operation is used.
extern std::string_view const operation_usage;
// The overview component: the document's info, servers, tags and security schemes.
extern std::string_view const overview;
// The start page holding the overview component.
extern std::string_view const overview_page;
// package.json of the site: its name and version, the Astro scripts and the dependencies.
extern std::string_view const package_json;
// "partial_html_attributes.jinja": the page attributes of "html", each written when present.
extern std::string_view const partial_html_attributes;
// "partial_imports.jinja": one import line per entry of "imports".
extern std::string_view const partial_imports;
// The component of one resource.
extern std::string_view const resource;
// The page of all resources.
extern std::string_view const resource_index_page;
// The page of one resource.
extern std::string_view const resource_page;
// The component listing where a resource is used.
extern std::string_view const resource_usage;
// The search page.
extern std::string_view const search_page;
// The sidebar component.
extern std::string_view const sidebar;
// The operations block of the sidebar.
extern std::string_view const sidebar_operations;
// The resources block of the sidebar.
extern std::string_view const sidebar_resources;
// The page holding the overview, every operation and every resource.
extern std::string_view const single_page;
// tailwind.config.cjs: scans the template package's sources and the site's own.
extern std::string_view const tailwind_config;
// tsconfig.json, with the "@components/*" and "@layouts/*" aliases.
extern std::string_view const typescript_config;
// The page of the operations without a declared tag.
extern std::string_view const ungrouped_operations_page;

}  // namespace corvane::openapi_generator::doc_html::resources
