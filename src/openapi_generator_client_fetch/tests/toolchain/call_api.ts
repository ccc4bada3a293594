// Calls the functions of the clients generated from requests.yaml and exact_requests.yaml through a
// recording fetcher and checks what each sends (method, URL, content type, headers, body) and what
// it returns. Each call is turned into the Request that fetch itself would build, so a request that
// fetch refuses (a GET with a body) fails here too, and the content type and body are those fetch
// would send; a header sent twice is one joined value there. The same checks run on the clients
// compiled to CommonJS and to ES modules, for new and older targets, whose emitted code refers to
// globals that no function may shadow.
import * as assert from "node:assert/strict";
import { init, setAuthCookie } from "./client/src/index";
import {
  JSON_,
  Object_,
  Promise_,
  appendNote,
  createPet,
  encodeURIComponent_,
  exports_,
  getPet,
  getSegments,
  getSession,
  getStatus,
  listGroups,
  putNote,
  removePet,
  search,
  submitForm,
  upload,
} from "./client/src/actions";
import { fillPath, pathParam } from "./client/src/utils";
import { init as initExact } from "./exact_client/src/index";
import { deleteItem, deleteUser, listReports, patchDocument } from "./exact_client/src/actions";

const calls: Request[] = [];
const dispatched: string[] = [];

const reply = (url: string): Response => {
  if (url.includes("/owners/") || url.includes("/notes/") || /\/(forms|uploads)$/.test(url)) {
    return new Response(null, { status: 204 });
  }
  if (url.endsWith("/session")) return new Response("open", { status: 200 });
  return new Response(JSON.stringify({ echo: url }), {
    status: 200,
    headers: { "Content-Type": "application/json" },
  });
};

const fetcher = async (url: string, request: RequestInit): Promise<Response> => {
  calls.push(new Request(url, request));
  return reply(url);
};

type Case = {
  name: string;
  rootUrl: string;
  call: () => Promise<unknown>;
  method: string;
  url: string;
  // A RegExp for a multipart type, whose boundary fetch chooses.
  contentType: string | RegExp | null;
  // The body fetch sends: its text, or parts that it must hold (a multipart body).
  body: string | string[] | null;
  // Null for a header that must not be sent.
  headers?: Record<string, string | null>;
  result?: (result: unknown) => Promise<void> | void;
};

const api = "http://127.0.0.1:9/api/v1.0";

// Runs a call while other code has set every extra call parameter on Object.prototype.
const withPolluted = async (call: () => Promise<unknown>): Promise<unknown> => {
  const names = ["authCookieName", "authCookie", "xForwardedFor", "xForwardedHost", "xForwardedProto"];
  const polluted: Record<string, string> = {
    authCookieName: "sid",
    authCookie: "stolen",
    xForwardedFor: "6.6.6.6",
    xForwardedHost: "evil.example",
    xForwardedProto: "http",
  };
  for (const name of names) {
    Object.defineProperty(Object.prototype, name, { value: polluted[name], configurable: true });
  }
  try {
    return await call();
  } finally {
    for (const name of names) {
      delete (Object.prototype as Record<string, unknown>)[name];
    }
  }
};
const COMMON_TYPE = "application/vnd.api+json";

const cases: Case[] = [
  {
    name: "path and query parameters under a root URL with a path and a final slash",
    rootUrl: `${api}/`,
    call: () => getPet({ petId: "a b/c", fields: "name", "X-Trace": "t-1" }),
    method: "GET",
    url: `${api}/pets/a%20b%2Fc?fields=name`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { "X-Trace": "t-1", Accept: COMMON_TYPE },
    result: (result) => assert.deepEqual(result, { echo: `${api}/pets/a%20b%2Fc?fields=name` }),
  },
  {
    name: "a root URL without a path gives the URLs it always gave",
    rootUrl: "http://127.0.0.1:9",
    call: () => getPet({ petId: 7 }),
    method: "GET",
    url: "http://127.0.0.1:9/pets/7",
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "a path written without its leading slash still starts a segment",
    rootUrl: `${api}/`,
    call: () => getStatus(),
    method: "GET",
    url: `${api}/status`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "query parameters of every style, in a function named like a global it uses",
    rootUrl: api,
    call: () =>
      JSON_({
        id: "i/1",
        tags: ["a", "b c"],
        ids: [1, 2],
        point: { x: 1, y: 2 },
        range: { min: 1, max: 9 },
        filter: { status: "open", owner: { id: "me" }, skipped: undefined },
        words: ["a", "b"],
        codes: ["x", "y|z"],
        q: "a,b&c",
      }),
    method: "GET",
    url:
      `${api}/items/i%2F1?codes=x%7Cy%7Cz&filter[status]=open&filter[owner][id]=me&ids=1,2` +
      "&x=1&y=2&q=a%2Cb%26c&range=min,1,max,9&tags=a&tags=b%20c&words=a%20b",
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "a GET whose document declares a body sends none",
    rootUrl: api,
    call: () => JSON_({ id: "2", tags: [] }),
    method: "GET",
    url: `${api}/items/2`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "a HEAD whose document declares a body sends none, through the encoding global",
    rootUrl: api,
    call: () => encodeURIComponent_({ id: "a b" }),
    method: "HEAD",
    url: `${api}/items/a%20b`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "JSON preferred among several media types, with forwarding headers",
    rootUrl: api,
    call: () => createPet({ name: "Rex", tags: ["dog"] }, { xForwardedFor: "10.0.0.1" }),
    method: "POST",
    url: `${api}/pets`,
    contentType: "application/json",
    body: JSON.stringify({ name: "Rex", tags: ["dog"] }),
    headers: { "X-Forwarded-For": "10.0.0.1" },
    result: (result) => assert.deepEqual(result, { echo: `${api}/pets` }),
  },
  {
    name: "form fields, URL-encoded in the style their encoding gives",
    rootUrl: api,
    call: () =>
      submitForm({
        name: "R&D team",
        tags: ["a", "b"],
        ids: [1, 2],
        'meta"data': { plan: "gold" },
        empty: "",
        gone: undefined,
      }),
    method: "POST",
    url: `${api}/forms`,
    contentType: "application/x-www-form-urlencoded; charset=utf-8",
    body: "name=R%26D%20team&tags=a&tags=b&ids=1,2&meta%22data[plan]=gold&empty=",
  },
  {
    name: "multipart parts, with the boundary fetch chose",
    rootUrl: api,
    call: () =>
      upload({
        title: "Report",
        meta: { pages: 2 },
        file: new Blob(["%PDF"], { type: "application/pdf" }),
        labels: ["x", "y"],
      }),
    method: "POST",
    url: `${api}/uploads`,
    contentType: /^multipart\/form-data; boundary=/,
    body: [
      'name="title"\r\n\r\nReport\r\n',
      'name="meta"\r\n\r\n{"pages":2}\r\n',
      'name="file"; filename="blob"\r\nContent-Type: application/pdf\r\n\r\n%PDF\r\n',
      'name="labels"\r\n\r\nx\r\n',
      'name="labels"\r\n\r\ny\r\n',
    ],
  },
  {
    name: "another media type: the value as given, with that type",
    rootUrl: api,
    call: () => putNote({ id: "n1" }, "plain words"),
    method: "PUT",
    url: `${api}/notes/n1`,
    contentType: "text/plain",
    body: "plain words",
  },
  {
    name: "a media range: the value as given, typed by fetch",
    rootUrl: api,
    call: () => appendNote({ id: "n1" }, "more words"),
    method: "POST",
    url: `${api}/notes/n1`,
    contentType: "text/plain;charset=UTF-8",
    body: "more words",
  },
  {
    name: "path parameters of any name",
    rootUrl: api,
    call: () => removePet({ "owner-id": "o1", "pet-id": 7 }),
    method: "DELETE",
    url: `${api}/owners/o1/pets/7`,
    contentType: COMMON_TYPE,
    body: null,
    result: (result) => {
      assert.ok(result instanceof Response);
      assert.equal(result.status, 204);
    },
  },
  {
    name: "a query and a header parameter of one name",
    rootUrl: api,
    call: () => search({ limit: 5, limit_header: 6 }),
    method: "GET",
    url: `${api}/search?limit=5`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { limit: "6" },
  },
  {
    name: "only the operation whose security names the cookie scheme sends the cookie",
    rootUrl: api,
    call: () => {
      setAuthCookie("SESSION", "s3cret");
      return getSession();
    },
    method: "GET",
    url: `${api}/session`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { cookie: "SESSION=s3cret;" },
    result: async (result) => assert.equal(await (result as Response).text(), "open"),
  },
  {
    name: "extra call parameters that other code set on Object.prototype are not sent",
    rootUrl: api,
    call: () => withPolluted(() => getSession({})),
    method: "GET",
    url: `${api}/session`,
    contentType: COMMON_TYPE,
    body: null,
    headers: {
      cookie: "SESSION=s3cret;",
      "X-Forwarded-For": null,
      "X-Forwarded-Host": null,
      "X-Forwarded-Proto": null,
    },
  },
  {
    name: "headers given as 0, false or the empty text, and query parameters in a media type",
    rootUrl: api,
    call: () =>
      Object_({
        id: "c1",
        "X-Count": 0,
        "X-Flag": false,
        "X-Note": "",
        filter: { a: 1, b: "x y" },
        note: "a b&c",
      }),
    method: "GET",
    url: `${api}/counts/c1?filter=%7B%22a%22%3A1%2C%22b%22%3A%22x%20y%22%7D&note=a%20b%26c`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { "X-Count": "0", "X-Flag": "false", "X-Note": "" },
  },
  {
    name: "headers and query parameters left undefined are not sent",
    rootUrl: api,
    call: () => Object_({ id: "c2" }),
    method: "GET",
    url: `${api}/counts/c2`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { "X-Count": null, "X-Flag": null, "X-Note": null },
  },
  {
    name: "arrays in every path style",
    rootUrl: api,
    call: () =>
      Promise_({
        simple: ["a", "b c"],
        simpleExploded: ["a", "b"],
        label: ["a", "b"],
        labelExploded: ["a", "b"],
        matrix: ["a", "b"],
        matrixExploded: ["a", "b"],
      }),
    method: "GET",
    url: `${api}/styles/a,b%20c/a,b/l.a,b/l.a.b/m;matrix=a,b/m;matrixExploded=a;matrixExploded=b`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "objects in every path style",
    rootUrl: api,
    call: () => {
      const value = { k: "v/w", n: 1, skipped: undefined };
      return Promise_({
        simple: value,
        simpleExploded: value,
        label: value,
        labelExploded: value,
        matrix: value,
        matrixExploded: value,
      });
    },
    method: "GET",
    url:
      `${api}/styles/k,v%2Fw,n,1/k=v%2Fw,n=1/l.k,v%2Fw,n,1/l.k=v%2Fw.n=1` +
      "/m;matrix=k,v%2Fw,n,1/m;k=v%2Fw;n=1",
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "scalars in every path style, an empty one in matrix leaving the name alone",
    rootUrl: api,
    call: () =>
      Promise_({
        simple: "a/b",
        simpleExploded: 7,
        label: "x",
        labelExploded: "x,y",
        matrix: "",
        matrixExploded: "z",
      }),
    method: "GET",
    url: `${api}/styles/a%2Fb/7/l.x/l.x%2Cy/m;matrix/m;matrixExploded=z`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "a path value read from NAME_path beside a query parameter, headers as objects, arrays",
    rootUrl: api,
    call: () =>
      listGroups({
        name: "scheme1",
        name_path: "s 1",
        "X-Color": { r: 1, g: "a b", skipped: undefined },
        "X-Color-Exploded": { r: 1, g: 2 },
        "X-Tags": ["a", "b c"],
      }),
    method: "GET",
    url: `${api}/schemes/s%201/groups?name=scheme1`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { "X-Color": "r,1,g,a b", "X-Color-Exploded": "r=1,g=2", "X-Tags": "a,b c" },
  },
  {
    name: "dots inside values and in segments the parser keeps",
    rootUrl: api,
    call: () =>
      getSegments({
        whole: "x.y",
        label: ["a"],
        labelExploded: ["a", "b"],
        file: ".",
        first: ".",
        second: "x",
      }),
    method: "GET",
    url: `${api}/segments/x.y/.a/.a.b/..json/.x`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "three dots fill a segment that the parser keeps",
    rootUrl: api,
    call: () =>
      getSegments({
        whole: "...",
        label: "..",
        labelExploded: [".", ""],
        file: "..",
        first: "..",
        second: ".",
      }),
    method: "GET",
    url: `${api}/segments/.../.../.../...json/...`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "a query and a header parameter named like inherited properties, left out",
    rootUrl: api,
    call: () => deleteUser({ constructor: "u1" }),
    method: "DELETE",
    url: `${api}/users/u1`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { valueOf: null },
  },
  {
    name: "parameters named like inherited properties, given",
    rootUrl: api,
    call: () => deleteUser({ constructor: "u 1", toString: "t", valueOf: "v" }),
    method: "DELETE",
    url: `${api}/users/u%201?toString=t`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { valueOf: "v" },
  },
  {
    name: "a path parameter named __proto__, given as an own property",
    rootUrl: api,
    call: () => deleteItem(JSON.parse('{"__proto__": "i1"}')),
    method: "DELETE",
    url: `${api}/items/i1`,
    contentType: COMMON_TYPE,
    body: null,
  },
  {
    name: "header parameters named like the common headers in another case replace them",
    rootUrl: api,
    call: () =>
      patchDocument(
        {
          id: "d1",
          accept: "text/csv",
          "content-type": "application/merge-patch+json",
          "X-REQUESTED-WITH": "corvane",
        },
        { title: "t" },
      ),
    method: "PATCH",
    url: `${api}/documents/d1`,
    contentType: "application/merge-patch+json",
    body: JSON.stringify({ title: "t" }),
    headers: { accept: "text/csv", "x-requested-with": "corvane" },
  },
  {
    name: "header parameters named like the common headers left out leave them as they are",
    rootUrl: api,
    call: () => patchDocument({ id: "d1" }, { title: "t" }),
    method: "PATCH",
    url: `${api}/documents/d1`,
    contentType: "application/json",
    body: JSON.stringify({ title: "t" }),
    headers: { accept: COMMON_TYPE, "x-requested-with": "XMLHttpRequest" },
  },
  {
    name: "a header parameter named like a common header given as the empty text",
    rootUrl: api,
    call: () => patchDocument({ id: "d1", accept: "" }, { title: "t" }),
    method: "PATCH",
    url: `${api}/documents/d1`,
    contentType: "application/json",
    body: JSON.stringify({ title: "t" }),
    headers: { accept: "" },
  },
  {
    name: "a header in a JSON media type sent as JSON text, as the query parameter beside it",
    rootUrl: api,
    call: () => listReports({ "X-Filter": { a: 1, b: "x y" }, filter: { a: 1 }, "X-Note": "n" }),
    method: "GET",
    url: `${api}/reports?filter=%7B%22a%22%3A1%7D`,
    contentType: COMMON_TYPE,
    body: null,
    headers: { "X-Filter": '{"a":1,"b":"x y"}', "X-Note": "n" },
  },
  {
    name: "a body sent by a function named like the module's own exports",
    rootUrl: api,
    call: () => exports_({ kind: "e" }),
    method: "POST",
    url: `${api}/exports`,
    contentType: "application/json",
    body: JSON.stringify({ kind: "e" }),
  },
];

// Calls that must reject before any request, with the error naming the function, the parameter and
// the key of params it is read from: a path value missing (one named like a property that every
// object inherits too), or one that leaves a segment the URL parser removes ("." or "..", the
// segment before it too), which would reach another resource.
type Refusal = { name: string; call: () => Promise<unknown>; message: string };

const segmentValues = { whole: "w", label: "l", labelExploded: "e", file: "f", first: "a" };
const withSegments = (values: Record<string, unknown>) => () =>
  getSegments({ ...segmentValues, second: "b", ...values });
const named = (name: string, key = name): string => `"${name}" (params["${key}"])`;
const noValue = (func: string, name: string, key = name): string =>
  `${func}: path parameter ${named(name, key)} has no value`;
const dropped = (segment: string, names: string, func = "getSegments"): string =>
  `${func}: the path segment "${segment}" of ${names} would be dropped from the URL`;

const refusals: Refusal[] = [
  {
    name: "a path parameter named __proto__ left out",
    call: () => deleteItem({}),
    message: noValue("deleteItem", "__proto__"),
  },
  {
    name: "a path parameter named constructor left out",
    call: () => deleteUser({ toString: "t", valueOf: "v" }),
    message: noValue("deleteUser", "constructor"),
  },
  {
    name: "a path value left out, read from NAME_path",
    call: () => listGroups({ name: "scheme1" }),
    message: noValue("listGroups", "name", "name_path"),
  },
  {
    name: "a path value given as null",
    call: () => getPet({ petId: null }),
    message: noValue("getPet", "petId"),
  },
  {
    name: "the second path value of a function left undefined",
    call: () => removePet({ "owner-id": "o1", "pet-id": undefined }),
    message: noValue("removePet", "pet-id"),
  },
  {
    name: "a whole segment of .",
    call: withSegments({ whole: "." }),
    message: dropped(".", `path parameter ${named("whole")}`),
  },
  {
    name: "a whole segment of ..",
    call: withSegments({ whole: ".." }),
    message: dropped("..", `path parameter ${named("whole")}`),
  },
  {
    name: "an array of ..",
    call: withSegments({ whole: [".."] }),
    message: dropped("..", `path parameter ${named("whole")}`),
  },
  {
    name: "an array of . and an undefined item",
    call: withSegments({ whole: [".", undefined] }),
    message: dropped(".", `path parameter ${named("whole")}`),
  },
  {
    name: "an empty label",
    call: withSegments({ label: "" }),
    message: dropped(".", `path parameter ${named("label")}`),
  },
  {
    name: "a label of .",
    call: withSegments({ label: "." }),
    message: dropped("..", `path parameter ${named("label")}`),
  },
  {
    name: "an empty label array",
    call: withSegments({ label: [] }),
    message: dropped(".", `path parameter ${named("label")}`),
  },
  {
    name: "an empty label object",
    call: withSegments({ label: {} }),
    message: dropped(".", `path parameter ${named("label")}`),
  },
  {
    name: "an exploded label of two empty items",
    call: withSegments({ labelExploded: ["", ""] }),
    message: dropped("..", `path parameter ${named("labelExploded")}`),
  },
  {
    name: "two values that make one segment of . together",
    call: withSegments({ first: ".", second: "" }),
    message: dropped(".", `path parameters ${named("first")} and ${named("second")}`),
  },
];

// Paths that only a template makes: a query or fragment of its own, a percent-encoded dot, a
// backslash, which the parser takes for a slash, spaces that end the URL, which it drops, and no
// leading slash. Null where the path is kept.
const templateCases: [parts: Parameters<typeof fillPath>, segment: string | null][] = [
  [["f", "/q?x=", pathParam("a", "a", "..")], null],
  [["f", "/q#", pathParam("a", "a", "..")], null],
  [["f", "/.", pathParam("a", "a", ""), "?x=1"], "."],
  [["f", "/", pathParam("a", "a", ""), "%2E"], "%2E"],
  [["f", "/q\\", pathParam("a", "a", "..")], ".."],
  [["f", "/.", pathParam("a", "a", ""), " "], "."],
  [["f", "/.", pathParam("a", "a", ""), " ?x"], null],
  [["f", pathParam("a", "a", ".."), "/b"], ".."],
  [["f", pathParam("a", "a", "x"), "/.."], null],
];

const checkRefusals = async (): Promise<void> => {
  init({ rootUrl: api, fetcher });
  initExact({ rootUrl: api, fetcher });
  for (const refusal of refusals) {
    let promise: Promise<unknown> | undefined;
    assert.doesNotThrow(() => {
      promise = refusal.call();
    }, refusal.name);
    await assert.rejects(promise!, { kind: "config", message: refusal.message }, refusal.name);
    assert.equal(calls.length, 0, refusal.name);
  }
  for (const [parts, segment] of templateCases) {
    const name = JSON.stringify(parts);
    if (segment === null) {
      assert.doesNotThrow(() => fillPath(...parts), name);
    } else {
      const message = dropped(segment, `path parameter ${named("a")}`, "f");
      assert.throws(() => fillPath(...parts), { kind: "config", message }, name);
    }
  }
};

const checkBody = (name: string, text: string, expected: string | string[] | null): void => {
  if (expected === null) {
    assert.equal(text, "", name);
  } else if (typeof expected === "string") {
    assert.equal(text, expected, name);
  } else {
    for (const part of expected) {
      assert.ok(text.includes(part), `${name}: no part ${JSON.stringify(part)} in ${text}`);
    }
  }
};

const main = async () => {
  for (const check of cases) {
    const successCallback = (actionName: string) => dispatched.push(actionName);
    init({ rootUrl: check.rootUrl, fetcher, successCallback });
    initExact({ rootUrl: check.rootUrl, fetcher, successCallback });
    const result = await check.call();
    assert.equal(calls.length, 1, check.name);
    const request = calls.pop()!;
    assert.equal(request.method, check.method, check.name);
    assert.equal(request.url, check.url, check.name);
    const contentType = request.headers.get("content-type");
    if (check.contentType instanceof RegExp) {
      assert.match(contentType ?? "", check.contentType, check.name);
    } else {
      assert.equal(contentType, check.contentType, check.name);
    }
    for (const [header, value] of Object.entries(check.headers ?? {})) {
      assert.equal(request.headers.get(header), value, `${check.name}: ${header}`);
    }
    checkBody(check.name, await request.text(), check.body);
    await check.result?.(result);
  }
  assert.deepEqual(dispatched, ["getPet", "getPet", "JSON_", "JSON_", "createPet", "search"]);
  await checkRefusals();
  console.log(`${cases.length} calls checked, ${refusals.length} refused`);
};

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
