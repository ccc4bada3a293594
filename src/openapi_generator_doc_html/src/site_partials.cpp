/*
 * Registers the site's shared partial templates in a template environment. Each is parsed from its
 * embedded resource text and stored under the name the other templates include it by.
 */
#include "site_partials.h"

#include <utility>

#include "corvane/openapi_generator_doc_html/resources.h"
#include "corvane/template/environment.h"

namespace corvane::openapi_generator::doc_html {

void addSitePartials(tpl::Environment& env) {
  // A partial is parsed after those it includes.
  for (auto const& [name, text] : {
           std::pair{"partial_imports.jinja", resources::partial_imports},
           std::pair{"partial_html_attributes.jinja", resources::partial_html_attributes},
           std::pair{"partial_operation_group.jinja", resources::partial_operation_group},
           std::pair{"partial_resource_item.jinja", resources::partial_resource_item},
           std::pair{"partial_search_entry.jinja", resources::partial_search_entry},
           std::pair{"partial_sidebar_group_item.jinja", resources::partial_sidebar_group_item},
           std::pair{"partial_sidebar_group.jinja", resources::partial_sidebar_group},
           std::pair{"partial_sidebar_item.jinja", resources::partial_sidebar_item},
       }) {
    // Parsing happens inside the loop, one entry at a time, so each partial is parsed while only
    // the entries above it are registered.
    env.include_template(name, env.parse(text));
  }
}

}  // namespace corvane::openapi_generator::doc_html
