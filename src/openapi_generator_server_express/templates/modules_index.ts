import { type Express, type RequestHandler } from 'express';
{% for imp in imports %}import * as {{imp.name}} from {{toJavaScriptLiteral(imp.path)}};
{% endfor %}
type Method = 'get' | 'put' | 'post' | 'delete' | 'options' | 'head' | 'patch' | 'trace';

interface Route {
    method: Method;
    path: string;
    handlers: RequestHandler[];
}

const MODULES: ((app: Express) => void)[] = [{% for imp in imports %}
    {{imp.name}}.includeMe,{% endfor %}
];

// Express answers a request with the first registered route that matches it. So that a request
// reaches the operation whose path matches it with the most literal segments from the left,
// whichever module holds it, the routes of all modules are registered in this order: at each
// segment, literal text before text with parameters before a parameter alone. A route not listed
// here follows the listed ones, in module order.
const ROUTE_ORDER: string[] = [{% for route in routes %}
    {{toJavaScriptLiteral(route)}},{% endfor %}
];

export function includeMe(app: Express) {
    const rank = new Map<string, number>(ROUTE_ORDER.map((route, index) => [route, index]));
    const rankOf = (route: Route) => rank.get(`${route.method} ${route.path}`) ?? ROUTE_ORDER.length;
    const routes = MODULES.flatMap(recordRoutes).sort((a, b) => rankOf(a) - rankOf(b));
    for (const { method, path, handlers } of routes) {
        app[method](path, ...handlers);
    }
}

// The routes a module's includeMe registers, in its order.
function recordRoutes(includeModule: (app: Express) => void): Route[] {
    const routes: Route[] = [];
    const record = (method: Method) => (path: string, ...handlers: RequestHandler[]) => {
        routes.push({ method, path, handlers });
    };
    const recorder = {
        get: record('get'),
        put: record('put'),
        post: record('post'),
        delete: record('delete'),
        options: record('options'),
        head: record('head'),
        patch: record('patch'),
        trace: record('trace'),
    };
    includeModule(recorder as unknown as Express);
    return routes;
}
