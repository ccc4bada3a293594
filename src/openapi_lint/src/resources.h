#pragma once

// The report templates built into the lint module, rendered by our template engine. Each text ends
// without a final line break, so a report ends where its template does.

#include <string_view>

namespace corvane::openapi_lint::resources {

// The checkstyle XML report over "files": [{"path", "issues": [{"line", "severity", "message",
// "ruleId"}]}].
extern std::string_view const checkstyle;
// The JUnit XML report over "files": [{"totalCount", "issueCount", "name", "issues": [{"name",
// "ruleId", "message", "description"}]}].
extern std::string_view const junit;
// The HTML page over "title", "counts" {"total", "errors", "warnings"} and "files": [{"path",
// "issues": [{"pos", "severity", "message", "ruleId", "ruleDocUrl"}]}].
extern std::string_view const html;

}  // namespace corvane::openapi_lint::resources
