// Asks a running generated Express server for one route of each of its modules and expects that
// route's own JSON reply, not the catch-all one nor that of a route with a parameter where the
// path asked for has literal text (another module's "/rooms/{roomId}" for "/rooms/locations").
//
// Usage: node check_routes.js PORT PROJECT_DIR
const fs = require('fs');
const http = require('http');
const path = require('path');

const [port, project] = process.argv.slice(2);
const modules = path.join(project, 'src', 'modules');
const callable = new Set(['get', 'post', 'put', 'delete', 'patch']);

// The first registration of a module's router whose method answers with a body.
const firstRoute = (routes) => {
  const registration = /app\.(\w+)\(('(?:[^'\\]|\\.)*')/g;
  for (let match; (match = registration.exec(routes)) !== null; ) {
    if (callable.has(match[1])) return { method: match[1], pattern: Function(`return ${match[2]};`)() };
  }
  return null;
};

// A request path the pattern matches: escapes undone, every parameter given the value 1.
const pathOf = (pattern) =>
  pattern
    .replace(/\\x([0-9a-fA-F]{2})|\\(.)|:\w+/g, (whole, hex, escaped) =>
      hex !== undefined ? String.fromCharCode(parseInt(hex, 16)) : escaped !== undefined ? escaped : '1');

const ask = (method, requestPath) =>
  new Promise((resolve, reject) => {
    const request = http.request(
      { host: '127.0.0.1', port: Number(port), method: method.toUpperCase(), path: requestPath, timeout: 10000 },
      (response) => {
        let body = '';
        response.setEncoding('utf8');
        response.on('data', (chunk) => (body += chunk));
        response.on('end', () => resolve({ status: response.statusCode, body }));
      },
    );
    request.on('timeout', () => request.destroy(new Error('no reply within 10 s')));
    request.on('error', reject);
    request.end();
  });

const main = async () => {
  let failures = 0;
  let checked = 0;
  for (const module of fs.readdirSync(modules).sort()) {
    const routesFile = path.join(modules, module, 'routes.ts');
    if (!fs.existsSync(routesFile)) continue;
    const route = firstRoute(fs.readFileSync(routesFile, 'utf8'));
    if (route === null) continue;
    const requestPath = pathOf(route.pattern);
    try {
      const reply = await ask(route.method, requestPath);
      const parsed = reply.status === 200 ? JSON.parse(reply.body) : null;
      if (parsed === null || parsed.status !== 'ok') {
        throw new Error(`answered ${reply.status} ${reply.body.slice(0, 200)}`);
      }
      if (parsed.id !== route.pattern) throw new Error(`answered by ${parsed.id}`);
      checked += 1;
    } catch (error) {
      console.log(`FAILED: module ${module}: ${route.method.toUpperCase()} ${requestPath}: ${error.message}`);
      failures += 1;
    }
  }
  console.log(`${checked} modules answered, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
};

main();
