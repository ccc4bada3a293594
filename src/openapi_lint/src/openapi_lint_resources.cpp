/*
 * Holds the three built-in report templates as raw string literals. Each uses {{...}} placeholders
 * and {% for %} loops over files and their issues. The formatters supply the data named in
 * resources.h.
 */
#include "resources.h"

namespace corvane::openapi_lint::resources {

// The loop tags stand on lines of their own and nothing trims them, so every loop pass leaves a
// line of four spaces behind; the reports keep that layout byte for byte.
std::string_view const checkstyle = R"tpl(<?xml version="1.0" encoding="utf-8"?>
<checkstyle version="1.0.0">{% for file in files %}
  <file name="{{file.path}}">
    {% for issue in file.issues %}
      <error line="{{issue.line}}" severity="{{issue.severity}}" message="{{issue.message}}" source="{{issue.ruleId}}"/>
    {% endfor %}
  </file>
{% endfor %}</checkstyle>)tpl";

// Package and time are fixed text. Each issue becomes a test case whose failure message is the
// issue message and whose body is its description.
std::string_view const junit = R"tpl(<?xml version="1.0" encoding="utf-8"?>
<testsuites>{% for file in files %}
  <testsuite package="corvane" time="0" tests="{{file.totalCount}}" errors="{{file.issueCount}}" name="{{file.name}}">
    {% for issue in file.issues %}
      <testcase name="{{issue.name}}" classname="{{issue.ruleId}}" time="0">
        <failure message="{{issue.message}}">{{issue.description}}</failure>
      </testcase>
    {% endfor %}
  </testsuite>
{% endfor %}</testsuites>)tpl";

// Only a severity equal to "error" gets the Error cell. Any other value renders as Warning. ruleId
// appears twice, once as plain text and once as the link text.
std::string_view const html = R"tpl(<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <title>{{title}}</title>
  <style>
    body {
      font-family: Arial, "Helvetica Neue", Helvetica, sans-serif;
      font-size: 16px;
      font-weight: normal;
      margin: 0;
      padding: 0;
      color: #333;
    }
    .pos { color: #ddd; }
    .error { color: #b94a48; }
    .warning { color: #f0ad4e; }
  </style>
</head>
<body>
  <section id="overview">
    <h1>Corvane Report</h1>
    <ul>
      <li>Total: {{counts.total}}</li>
      <li>Errors: {{counts.errors}}</li>
      <li>Warnings: {{counts.warnings}}</li>
    </ul>
  </section>
  <section id="issues">
    {% for file in files %}<table>
      <caption>{{file.path}}</caption>
      <tbody>
        {% for issue in file.issues %}
        <tr>
          <td class="pos">{{issue.pos}}</td>
          {% if issue.severity == "error" %}<td class="error">Error</td>{% else %}<td class="warning">Warning</td>{% endif %}
          <td>{{issue.message}}</td>
          <td>{{issue.ruleId}}</td>
          <td><a href="{{issue.ruleDocUrl}}">{{issue.ruleId}}</a></td>
        </tr>
        {% endfor %}
      </tbody>
    </table>{% endfor %}
  </section>
</body>
</html>)tpl";

}  // namespace corvane::openapi_lint::resources
