#pragma once

// Texts built into the diff module.

#include <string_view>

namespace corvane::openapi_diff::resources {

// The recommended rule document (YAML): a single "rules" member, no "extends".
extern std::string_view const recommended;

// The Markdown report templates of the status, changelog and detailed reports.
extern std::string_view const markdown_status;
extern std::string_view const markdown_changelog;
extern std::string_view const markdown_detailed;

// The HTML page frame ("html.jinja"), its style sheet ("html_styles.jinja"), the bodies of the
// status, detailed and changelog pages, and one modified operation of the changelog
// ("html_changelog_modified_operation.jinja").
extern std::string_view const html;
extern std::string_view const html_styles;
extern std::string_view const html_status;
extern std::string_view const html_detailed;
extern std::string_view const html_changelog;
extern std::string_view const html_changelog_modified_operation;

}  // namespace corvane::openapi_diff::resources
