import type { Express, Request, Response } from 'express';

export function includeMe(app: Express) {
  {% for op in operations %}app.{{op.method}}({{toJavaScriptLiteral(op.url)}}, (req: Request, res: Response) => {
    res.json({ status: 'ok', id: {{toJavaScriptLiteral(op.url)}}{{op.params}} });
  });

  {% endfor %}
}
