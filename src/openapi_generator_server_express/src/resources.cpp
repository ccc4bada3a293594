/*
 * Holds the templates as raw string literals. Text inside {% %} and {{ }} is template syntax, and
 * everything else is copied into the generated file exactly, line breaks included. The
 * toJavaScriptLiteral and toJsonLiteral callbacks quote the collected strings for the target
 * language.
 */
#include "resources.h"

namespace corvane::openapi_generator::server_express::resources {

// JSON bodies are parsed before any route. The app.use('/') handler matches every path, and
// because it is registered after includeMe, the module routes are tried first and it answers only
// what they leave.
std::string_view const app_object = R"~(import express from 'express';
import { includeMe } from './modules';

const app = express();

app.use(express.json());

includeMe(app);

app.use('/', (_req, res) => {
  res.send('Hello World');
});

export default app;
)~";

// A single line with no trailing line break.
std::string_view const module_index = R"~(export { includeMe } from './routes';)~";

// Each operation becomes one handler named after the lower-case method, for example
// app.get('/pets/:id', …). The url is quoted twice: once as the route and once as the reply's id.
std::string_view const module_router =
    R"~(import type { Express, Request, Response } from 'express';

export function includeMe(app: Express) {
  {% for op in operations %}app.{{op.method}}({{toJavaScriptLiteral(op.url)}}, (req: Request, res: Response) => {
    res.json({ status: 'ok', id: {{toJavaScriptLiteral(op.url)}} });
  });

  {% endfor %}
}
)~";

// Imports each module as a namespace under its module name, then calls each module's includeMe in
// import order.
std::string_view const modules_index = R"~(import { type Express } from 'express';
{% for imp in imports %}import * as {{imp.name}} from {{toJavaScriptLiteral(imp.path)}};
{% endfor %}

export function includeMe(app: Express) {
    {% for imp in imports %}{{imp.name}}.includeMe(app);
    {% endfor %}
}
)~";

// The name and version go through toJsonLiteral; the scripts and dependency ranges are fixed text.
std::string_view const package_json = R"~({
  "name": {{ toJsonLiteral(name) }},
  "private": true,
  "version": {{ toJsonLiteral(version) }},
  "scripts": {
    "dev": "ts-node src/server.ts",
    "build": "tsc",
    "serve": "node dist/server.js"
  },
  "dependencies": {
    "dotenv": "^16.4.5",
    "express": "^4.19.2"
  },
  "devDependencies": {
    "@types/express": "^4.17.21",
    "@types/node": "^20.12.5",
    "nodemon": "^3.1.0",
    "ts-node": "^10.9.2",
    "typescript": "^5.3.3"
  }
})~";

// Loads .env before PORT is read. Each of the two signals closes the server and exits once the
// close callback fires.
std::string_view const server_object = R"~(import dotenv from 'dotenv';
import app from './app';

dotenv.config();

const port = process.env.PORT || 3000;

const server = app.listen(port, () => {
  console.log(`Server is running on port ${port}`);
});

process.on('SIGTERM', () => {
  console.log('SIGTERM signal received: closing HTTP server');
  server.close(() => {
    console.log('HTTP server closed');
    process.exit();
  });
});

process.on('SIGINT', () => {
  console.log('SIGINT signal received: closing HTTP server');
  server.close(() => {
    console.log('HTTP server closed');
    process.exit();
  });
});
)~";

// Compiles every .ts file under src to CommonJS in dist, which is where the package's "serve"
// script runs dist/server.js.
std::string_view const typescript_config = R"~({
  "compilerOptions": {
    "target": "esnext",
    "module": "commonjs",
    "outDir": "./dist",
    "strict": true,
    "esModuleInterop": true,
    "skipLibCheck": true,
    "forceConsistentCasingInFileNames": true
  },
  "include": [
    "src/**/*.ts"
  ],
  "exclude": [
    "node_modules"
  ]
})~";

}  // namespace corvane::openapi_generator::server_express::resources
