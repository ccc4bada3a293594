<!DOCTYPE html>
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
</html>