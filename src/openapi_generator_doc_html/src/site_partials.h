#pragma once

// The partial templates the site's templates include: the imports and page attributes every page
// writes, and the markup of one entry of each listing, which a listing shares with the parts it
// may be split into (list_parts.h).

namespace corvane::tpl {
class Environment;
}  // namespace corvane::tpl

namespace corvane::openapi_generator::doc_html {

// Parses and registers every partial under the name the templates include it by. The text
// callbacks the partials call must be registered first.
void addSitePartials(tpl::Environment& env);

}  // namespace corvane::openapi_generator::doc_html
