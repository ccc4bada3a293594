#pragma once

// The templates of the documentation site, compiled by the parts that render them, embedded at
// build time from the module's templates/ folder under the same names. The texts are exact: none
// of them adds a line break of its own after its last line.

namespace corvane::openapi_generator::doc_html::resources {

// astro.config.mjs: the template package's Astro configuration, with locale routing when the site
// has locales.
extern char const astro_config[];
// The changelog page.
extern char const changelog_page[];
// src/middleware/index.ts: tells every request the default locale, when there is one.
extern char const i18n_middleware[];
// A part component of a long listing: a run of its entries (list_parts.h).
extern char const list_part[];
// The root index page that locale routing redirects from when the default locale has a prefix.
extern char const multi_locale_index_page[];
// The page of all operations.
extern char const operation_index_page[];
// The component documenting one operation: request, responses, samples and usages.
extern char const operation[];
// The page of the operations of one tag.
extern char const operation_group_page[];
// The page of one operation.
extern char const operation_page[];
// The component listing where an operation is used.
extern char const operation_usage[];
// The overview component: the document's info, servers, tags and security schemes.
extern char const overview[];
// The start page holding the overview component.
extern char const overview_page[];
// package.json of the site: its name and version, the Astro scripts and the dependencies.
extern char const package_json[];
// "partial_html_attributes.jinja": the page attributes of "html", each written when present.
extern char const partial_html_attributes[];
// "partial_imports.jinja": one import line per entry of "imports".
extern char const partial_imports[];
// The entries of the listings, shared by a listing and its parts: "partial_operation_group.jinja"
// (a Group of operation components), "partial_resource_item.jinja" (a sidebar resource),
// "partial_search_entry.jinja", "partial_sidebar_group.jinja" (a group of sidebar operations),
// "partial_sidebar_group_item.jinja" (one of its operations) and "partial_sidebar_item.jinja" (a
// sidebar operation in no group).
extern char const partial_operation_group[];
extern char const partial_resource_item[];
extern char const partial_search_entry[];
extern char const partial_sidebar_group[];
extern char const partial_sidebar_group_item[];
extern char const partial_sidebar_item[];
// The component of one resource.
extern char const resource[];
// The page of all resources.
extern char const resource_index_page[];
// The page of one resource.
extern char const resource_page[];
// The component listing where a resource is used.
extern char const resource_usage[];
// The search page.
extern char const search_page[];
// The sidebar component.
extern char const sidebar[];
// The operations block of the sidebar.
extern char const sidebar_operations[];
// The resources block of the sidebar.
extern char const sidebar_resources[];
// The page holding the overview, every operation and every resource.
extern char const single_page[];
// tailwind.config.cjs: scans the template package's sources and the site's own.
extern char const tailwind_config[];
// tsconfig.json, with the "@components/*" and "@layouts/*" aliases.
extern char const typescript_config[];
// The page of the operations without a declared tag.
extern char const ungrouped_operations_page[];

}  // namespace corvane::openapi_generator::doc_html::resources
