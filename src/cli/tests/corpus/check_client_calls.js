// Calls every function of a compiled fetch client once through a recording fetcher and checks each
// request against the operation of the document that it belongs to: the method; the URL's path,
// the root URL's path followed by the operation's path with each parameter's value encoded in its
// place and no brace left; the query and header parameters; no body for GET and HEAD; a declared
// body in its media type (JSON as JSON text, a form URL-encoded, multipart as a FormData whose
// type fetch sets). Functions are paired with operations by the request each sends, and every
// operation must be called exactly once.
//
// Each parameter that a function reads gets its own value, "p1/a b", "p2/a b", …, so that the URL
// shows where each went and that it was encoded: a path parameter in its style (simple "v", label
// ".v", matrix ";name=v"), a query parameter described by a JSON media type as JSON text. A
// function with header or query parameters is called a second time with every value 0, which each
// of them must send as "0".
//
// Usage: node check_client_calls.js DOCUMENT CLIENT_DIR
//   CLIENT_DIR holds the client's compiled modules (index.js, actions.js); a YAML document is read
//   with python3's PyYAML.
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [documentFile, clientDir] = process.argv.slice(2);
const ROOT_URL = 'https://api.example.test/base';
const METHODS = ['get', 'put', 'post', 'delete', 'options', 'head', 'patch', 'trace'];
const BODY = { name: 'b1', size: 2 };
const BODY_FORM = 'name=b1&size=2';
const COMMON_TYPE = 'application/vnd.api+json';
// Keeps every scalar a string, so that no name ("on", "200") changes on the way.
const YAML_AS_JSON =
  'import json, sys, yaml\n' +
  'loader = getattr(yaml, "CBaseLoader", yaml.BaseLoader)\n' +
  'json.dump(yaml.load(open(sys.argv[1], "rb"), Loader=loader), sys.stdout)\n';

const readDocument = (file) => {
  const text = file.endsWith('.json')
    ? fs.readFileSync(file, 'utf8')
    : execFileSync('python3', ['-c', YAML_AS_JSON, file], { maxBuffer: 1 << 30, encoding: 'utf8' });
  return JSON.parse(text);
};

const isObject = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

// The object a local reference ("#/components/parameters/id") names, followed through further
// references; null for one that dangles or leaves the document.
const resolver = (document) => (node) => {
  for (let hops = 0; isObject(node) && typeof node.$ref === 'string'; hops++) {
    if (hops > 32 || !node.$ref.startsWith('#')) return null;
    node = decodeURIComponent(node.$ref.slice(1))
      .split('/')
      .slice(1)
      .map((token) => token.replace(/~1/g, '/').replace(/~0/g, '~'))
      .reduce((object, token) => (isObject(object) || Array.isArray(object) ? object[token] : undefined), document);
  }
  return isObject(node) ? node : null;
};

// The operation's parameters, its own then its path item's that it does not override, each with
// the key its function reads it under: the name, or "NAME_LOCATION" when an earlier one took it.
const effectiveParameters = (resolve, operation, pathItem) => {
  const own = (operation.parameters || []).map(resolve).filter(Boolean);
  const shared = (pathItem.parameters || [])
    .map(resolve)
    .filter((parameter) => parameter && !own.some((taken) => taken.name === parameter.name && taken.in === parameter.in));
  const keys = new Set();
  return [...own, ...shared].map((parameter) => {
    let key = parameter.name;
    if (keys.has(key)) key += `_${parameter.in}`;
    while (keys.has(key)) key += '_';
    keys.add(key);
    return { ...parameter, key };
  });
};

const operationsOf = (document) => {
  const resolve = resolver(document);
  const operations = [];
  for (const [template, item] of Object.entries(document.paths || {})) {
    const pathItem = resolve(item);
    if (!pathItem) continue;
    for (const method of METHODS) {
      const operation = isObject(pathItem[method]) ? pathItem[method] : null;
      if (!operation) continue;
      const body = resolve(operation.requestBody);
      operations.push({
        label: `${method.toUpperCase()} ${template}`,
        method: method.toUpperCase(),
        template,
        parameters: effectiveParameters(resolve, operation, pathItem),
        mediaTypes: body ? Object.keys(body.content || {}) : null,
        calledBy: [],
      });
    }
  }
  return operations;
};

const isJsonType = (type) => {
  const essence = type.split(';')[0].trim().toLowerCase();
  return essence === 'application/json' || essence.endsWith('+json');
};

// The text a path parameter's value is written as in its style; the values are scalars.
const pathText = (parameter, value) => {
  const encoded = encodeURIComponent(value);
  if (parameter.style === 'label') return `.${encoded}`;
  if (parameter.style === 'matrix') return `;${encodeURIComponent(parameter.name)}=${encoded}`;
  return encoded;
};

// The text a query parameter's value is sent as: JSON text for one described by a JSON media type
// instead of a schema.
const queryText = (parameter, value) => {
  const [contentType] = isObject(parameter.content) ? Object.keys(parameter.content) : [];
  return contentType !== undefined && isJsonType(contentType) ? JSON.stringify(value) : String(value);
};

// The media types the body may go in (a JSON one when there are several, any of them, else the
// first in byte order; the common type when none is declared), and what it is sent as; no types
// for an operation that sends no body.
const bodyMedia = (operation) => {
  if (operation.method === 'GET' || operation.method === 'HEAD' || operation.mediaTypes === null) {
    return { kind: null, types: [] };
  }
  if (operation.mediaTypes.length === 0) return { kind: 'JSON', types: [COMMON_TYPE] };
  const json = operation.mediaTypes.filter(isJsonType);
  if (json.length > 0) return { kind: 'JSON', types: json };
  const [first] = [...operation.mediaTypes].sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
  const essence = first.split(';')[0].trim().toLowerCase();
  const kind = { 'application/x-www-form-urlencoded': 'form', 'multipart/form-data': 'multipart' }[essence];
  return { kind: kind || (first.includes('*') ? 'range' : 'other'), types: [first] };
};

// The URL the operation's request must have, given the values the function read, before the query
// parameters are added: the path template can hold a query of its own ("/responses?beta=true").
const expectedUrl = (operation, values) => {
  const filled = operation.template.replace(/\{([^}]*)\}/g, (placeholder, name) => {
    const parameter = operation.parameters.find((candidate) => candidate.in === 'path' && candidate.name === name);
    return parameter && values.has(parameter.key) ? pathText(parameter, values.get(parameter.key)) : placeholder;
  });
  return new URL(ROOT_URL + (filled.startsWith('/') ? '' : '/') + filled);
};

// The query of the URL without the operation's own query parameters: what its path template wrote.
const templateQuery = (operation, url, values) => {
  const sent = new Set(
    operation.parameters
      .filter((parameter) => parameter.in === 'query' && values.has(parameter.key))
      .map((parameter) => {
        const text = queryText(parameter, values.get(parameter.key));
        return `${encodeURIComponent(parameter.name)}=${encodeURIComponent(text)}`;
      }),
  );
  return url.search
    .slice(1)
    .split('&')
    .filter((pair) => pair && !sent.has(pair))
    .join('&');
};

const sendsTo = (operation, url, values) => {
  const expected = expectedUrl(operation, values);
  return url.pathname === expected.pathname && templateQuery(operation, url, values) === expected.search.slice(1);
};

// The pattern of the operation's path whatever its parameters hold, to name the operation a
// request was meant for when its path is wrong.
const loosePattern = (operation) => {
  const { pathname } = new URL(ROOT_URL + (operation.template.startsWith('/') ? '' : '/') + operation.template);
  const pieces = pathname.split(/%7B[^/]*?%7D/);
  return new RegExp(`^${pieces.map((piece) => piece.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.*')}$`);
};

// The parameters a function declares, from its compiled text.
const declaredParameters = (func) => {
  const match = /^async function\s*[\w$]*\s*\(([^)]*)\)/.exec(func.toString());
  if (!match) throw new Error('not an async function');
  return match[1].split(',').map((name) => name.trim()).filter(Boolean);
};

const distinctValue = (number) => `p${number}/a b`;

// A params object handing each key read the next value (the value of its number), and remembering
// which it handed out. The client reads only own properties, so each key is one whether it is
// asked for its value or its descriptor.
const recordingParams = (valueOf) => {
  const values = new Map();
  const valueFor = (key) => {
    if (!values.has(key)) values.set(key, valueOf(values.size + 1));
    return values.get(key);
  };
  const params = new Proxy(
    {},
    {
      get: (target, key) => (typeof key === 'string' ? valueFor(key) : undefined),
      getOwnPropertyDescriptor: (target, key) =>
        typeof key === 'string' ? { value: valueFor(key), writable: true, enumerable: true, configurable: true } : undefined,
    },
  );
  return { params, values };
};

// The mismatches of the body sent with the one the operation declares.
const checkBody = async (operation, { init, declared }, request) => {
  const { kind, types } = bodyMedia(operation);
  const sent = init.body !== undefined && init.body !== null;
  if (kind === null) return sent || declared.includes('body') ? ['a body taken or sent, which the operation cannot send or does not declare'] : [];
  if (!declared.includes('body')) return [`no body taken for ${types.join(', ')}`];
  const problems = [];
  const contentType = request.headers.get('content-type');
  const text = await request.text();
  const expectType = (expected) => {
    if (!expected.includes(contentType)) problems.push(`content type ${contentType}, expected ${expected.join(' or ')}`);
  };
  const expectText = (expected) => {
    if (text !== expected) problems.push(`body ${text}, expected ${expected}`);
  };
  if (kind === 'JSON') {
    expectType(types);
    expectText(JSON.stringify(BODY));
  } else if (kind === 'form') {
    expectType(types);
    expectText(BODY_FORM);
  } else if (kind === 'multipart' && !(init.body instanceof FormData)) {
    problems.push('a multipart body not sent as a FormData');
  } else if (kind === 'other') {
    expectType(types);
  }
  // Fetch sets the type of a multipart body, with its boundary, and of a media range's from the value.
  if ((kind === 'multipart' || kind === 'range') && new Headers(init.headers).has('content-type')) {
    problems.push(`a content type set for ${types[0]}`);
  }
  return problems;
};

// The mismatches of one request with the operation it belongs to.
const checkRequest = async (operation, call) => {
  const problems = [];
  const { init, url, values, declared } = call;
  const request = new Request(url, init);
  const requestUrl = new URL(request.url);
  const expected = expectedUrl(operation, values);
  if (request.method !== operation.method) problems.push(`method ${request.method}, expected ${operation.method}`);
  if (!sendsTo(operation, requestUrl, values)) {
    problems.push(`URL ${requestUrl.pathname}${requestUrl.search}, expected ${expected.pathname}${expected.search} and the query parameters`);
  }
  if (/[{}]|%7B|%7D/i.test(requestUrl.pathname)) problems.push(`a brace left in ${requestUrl.pathname}`);
  for (const parameter of operation.parameters) {
    const value = values.get(parameter.key);
    if (parameter.in === 'query' && requestUrl.searchParams.get(parameter.name) !== queryText(parameter, value)) {
      const expected = queryText(parameter, value);
      problems.push(`query parameter ${parameter.name} sent as ${requestUrl.searchParams.get(parameter.name)}, expected ${expected}`);
    }
    if (parameter.in === 'header' && request.headers.get(parameter.name) !== value) {
      problems.push(`header ${parameter.name} sent as ${request.headers.get(parameter.name)}, expected ${value}`);
    }
  }
  return [...problems, ...(await checkBody(operation, call, request))];
};

const reply = () => new Response('{}', { status: 200, headers: { 'Content-Type': 'application/json' } });

// Calls the function once, each parameter value given by its number, and returns what it sent.
const callOnce = async (func, sent, valueOf = distinctValue) => {
  const declared = declaredParameters(func);
  const { params, values } = recordingParams(valueOf);
  const args = declared.map((name) => (name === 'params' ? params : name === 'body' ? BODY : undefined));
  sent.length = 0;
  await func(...args);
  if (sent.length !== 1) throw new Error(`${sent.length} requests sent`);
  return { ...sent[0], values, declared };
};

// The mismatches of a call with every value 0: a header or query parameter given as 0 is sent.
const checkZeros = async (operation, func, sent) => {
  const checked = operation.parameters.filter((parameter) => parameter.in === 'header' || parameter.in === 'query');
  if (checked.length === 0) return [];
  const call = await callOnce(func, sent, () => 0);
  const request = new Request(call.url, call.init);
  const { searchParams } = new URL(request.url);
  return checked.flatMap((parameter) => {
    const sentAs = parameter.in === 'header' ? request.headers.get(parameter.name) : searchParams.get(parameter.name);
    return sentAs === '0' ? [] : [`${parameter.in} parameter ${parameter.name} given as 0 sent as ${sentAs}`];
  });
};

const matchOperation = (operations, call) => {
  const url = new URL(call.url);
  const candidates = operations.filter((operation) => operation.method === call.init.method);
  const exact = candidates.filter((operation) => sendsTo(operation, url, call.values));
  if (exact.length > 0) return exact;
  return candidates.filter((operation) => loosePattern(operation).test(url.pathname));
};

const main = async () => {
  const operations = operationsOf(readDocument(documentFile));
  const { init, setAuthCookie } = require(path.resolve(clientDir, 'index.js'));
  const actions = require(path.resolve(clientDir, 'actions.js'));
  const sent = [];
  init({ rootUrl: ROOT_URL, fetcher: async (url, request) => (sent.push({ url, init: request }), reply()) });
  // For the operations whose security asks for a cookie.
  setAuthCookie('session', 's1');
  const failures = [];
  const bodies = new Map();
  const functions = Object.entries(actions).filter(([, value]) => typeof value === 'function');
  for (const [name, func] of functions) {
    try {
      const call = await callOnce(func, sent);
      const matches = matchOperation(operations, call);
      if (matches.length !== 1) {
        const named = matches.map((operation) => operation.label).join(', ') || 'none';
        failures.push(`${name}: ${call.init.method} ${call.url} matches ${matches.length} operations (${named})`);
        continue;
      }
      const [operation] = matches;
      operation.calledBy.push(name);
      const { kind } = bodyMedia(operation);
      if (kind !== null) bodies.set(kind, (bodies.get(kind) || 0) + 1);
      const problems = [...(await checkRequest(operation, call)), ...(await checkZeros(operation, func, sent))];
      for (const problem of problems) failures.push(`${name} (${operation.label}): ${problem}`);
    } catch (error) {
      failures.push(`${name}: ${error.message}`);
    }
  }
  for (const operation of operations) {
    if (operation.calledBy.length !== 1) {
      failures.push(`${operation.label}: called by ${operation.calledBy.length} functions (${operation.calledBy.join(', ')})`);
    }
  }
  for (const failure of failures) console.log(`  MISMATCH ${failure}`);
  const bodyCounts = [...bodies].map(([kind, count]) => `${count} ${kind}`).join(', ') || 'none';
  console.log(
    `  ${functions.length} functions called for ${operations.length} operations (bodies: ${bodyCounts}), ` +
      `${failures.length} mismatches`,
  );
  process.exit(failures.length === 0 ? 0 : 1);
};

main().catch((error) => {
  console.log(`  FAILED: ${error.stack}`);
  process.exit(1);
});
