import type { JSONValue } from "@quintara/wrendle-core";

export type APIClientErrorKind = "config" | "network" | "logic";

export class APIClientError extends Error {
  readonly kind: APIClientErrorKind;
  readonly original?: unknown;

  constructor(kind: APIClientErrorKind, message: string, original?: unknown) {
    super(message);
    this.kind = kind;
    this.original = original;
  }
}

export type FetchFunc = (url: string, init: RequestInit) => Promise<Response>;

export type SuccessCallbackFunc = (actionName: string, params: unknown, response: JSONValue) => void;

let rootUrl = "";
let fetcher: FetchFunc = globalThis.fetch;
let successCallback: SuccessCallbackFunc | null = null;

export type InitParams = {
  rootUrl: string;
  fetcher?: FetchFunc;
  successCallback?: SuccessCallbackFunc;
};

export const init = (params: InitParams): void => {
  if (!params.rootUrl) {
    throw new APIClientError("config", "Expected rootUrl to be a non-empty string");
  }
  rootUrl = params.rootUrl;
  if (params.fetcher) {
    fetcher = params.fetcher;
  }
  if (params.successCallback) {
    successCallback = params.successCallback;
  }
};

export const makeUrl = (url: string): URL => {
  if (!rootUrl) {
    throw new APIClientError("config", "Root URL is not set");
  }
  // A description's paths extend its server URL's own path ("/api/v1"), so the two are joined
  // as text: resolving the path against the root URL would drop the root's path.
  const separator = url.startsWith("/") ? "" : "/";
  return new URL(rootUrl.replace(/\/+$/, "") + separator + url);
};

let authCookieName = "";
let authCookie = "";

export const setAuthCookie = (name: string, value: string): void => {
  if (!name || !value) {
    throw new APIClientError("config", "Expected cookie name and value to be non-empty");
  }
  authCookieName = name;
  authCookie = value;
};

/**
 * These parameters allow to change the default behavior of an action for each
 * individual call.
 */
export type ExtraCallParams = {
  /** name of the authorization cookie for this request */
  authCookieName?: string;
  /** value of the authorization cookie for this request */
  authCookie?: string;
  /** sends X-Forwarded-For header with specified value */
  xForwardedFor?: string;
  /** sends X-Forwarded-Host header with specified value */
  xForwardedHost?: string;
  /** sends X-Forwarded-Proto header with specified value */
  xForwardedProto?: string;
};

// An extra call parameter, read from the caller's own properties only: one that other code set on
// Object.prototype was not given for this call, and must not reach the request.
const ownExtraParam = (
  extraParams: ExtraCallParams | undefined,
  key: keyof ExtraCallParams,
): string | undefined =>
  extraParams !== undefined && Object.prototype.hasOwnProperty.call(extraParams, key)
    ? extraParams[key]
    : undefined;

export const authorizeRequest = (request: RequestInit, extraParams?: ExtraCallParams): void => {
  if (typeof window !== "undefined") {
    request.credentials = "include";
    return;
  }
  const name = ownExtraParam(extraParams, "authCookieName") || authCookieName;
  const value = ownExtraParam(extraParams, "authCookie") || authCookie;
  if (!name || !value) {
    throw new APIClientError("config", "Authorization cookie is not set");
  }
  const headers: Record<string, string> = {};
  new Headers(request.headers).forEach((headerValue, headerName) => {
    headers[headerName] = headerValue;
  });
  headers["cookie"] = `${name}=${value};`;
  request.headers = headers;
};

export const applyExtraParams = (request: RequestInit, extraParams?: ExtraCallParams): void => {
  const forwarded: [string, string | undefined][] = [
    ["X-Forwarded-For", ownExtraParam(extraParams, "xForwardedFor")],
    ["X-Forwarded-Host", ownExtraParam(extraParams, "xForwardedHost")],
    ["X-Forwarded-Proto", ownExtraParam(extraParams, "xForwardedProto")],
  ];
  if (forwarded.every(([, value]) => !value)) {
    return;
  }
  const headers: Record<string, string> = {};
  new Headers(request.headers).forEach((headerValue, headerName) => {
    headers[headerName] = headerValue;
  });
  for (const [name, value] of forwarded) {
    if (value) {
      headers[name] = value;
    }
  }
  request.headers = headers;
};

// A parameter's value in `params`, read from the caller's own properties only: a parameter named
// like an inherited one ("constructor", "toString", "__proto__") that the caller left out is
// missing, not the built-in.
export const ownParam = (params: Record<string, unknown>, key: string): unknown =>
  Object.prototype.hasOwnProperty.call(params, key) ? params[key] : undefined;

export type QueryStyle = "form" | "spaceDelimited" | "pipeDelimited" | "deepObject";

// Plain objects only: a Date or a URL is a scalar, written as String writes it.
const isRecord = (value: unknown): value is Record<string, unknown> => {
  if (value === null || typeof value !== "object") {
    return false;
  }
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
};

// Entries and items left undefined are not sent, as an undefined parameter is not.
const definedEntries = (record: Record<string, unknown>): [string, unknown][] =>
  Object.entries(record).filter(([, value]) => value !== undefined);

const definedItems = (items: unknown[]): unknown[] => items.filter((item) => item !== undefined);

const encodeText = (value: unknown): string => encodeURIComponent(String(value));

// The delimiter between the values of an unexploded array or object; each is encoded, so that a
// delimiter inside a value stays apart from the delimiters between values.
const QUERY_DELIMITERS: Record<QueryStyle, string> = {
  form: ",",
  spaceDelimited: "%20",
  pipeDelimited: "%7C",
  deepObject: ",",
};

// The "name=value" pairs of one value in a style: an exploded array repeats the name, an
// exploded object sends each property under its own name, an unexploded one joins the values
// (an object's as name, value, name, value) under the name, and deepObject sends each property
// as name[property]. Scalars are written as String writes them.
const queryPairs = (
  encodedName: string,
  value: unknown,
  style: QueryStyle,
  explode: boolean,
): string[] => {
  if (style === "deepObject" && isRecord(value)) {
    return definedEntries(value).flatMap(([property, propertyValue]) =>
      queryPairs(`${encodedName}[${encodeText(property)}]`, propertyValue, style, true),
    );
  }
  const delimiter = QUERY_DELIMITERS[style];
  if (Array.isArray(value)) {
    const items = definedItems(value).map(encodeText);
    if (explode) {
      return items.map((item) => `${encodedName}=${item}`);
    }
    return [`${encodedName}=${items.join(delimiter)}`];
  }
  if (isRecord(value)) {
    const entries = definedEntries(value);
    if (explode) {
      return entries.map(([property, propertyValue]) => {
        return `${encodeText(property)}=${encodeText(propertyValue)}`;
      });
    }
    return [`${encodedName}=${entries.flat().map(encodeText).join(delimiter)}`];
  }
  return [`${encodedName}=${encodeText(value)}`];
};

const joinQueryPairs = (
  name: string,
  value: unknown,
  style: QueryStyle,
  explode: boolean,
): string =>
  queryPairs(encodeURIComponent(name), value, style, explode).join("&");

export const addQueryParam = (
  url: URL,
  name: string,
  param: unknown,
  style: QueryStyle = "form",
  explode = true,
): void => {
  if (param === undefined) {
    return;
  }
  const pairs = joinQueryPairs(name, param, style, explode);
  if (pairs) {
    url.search = url.search ? `${url.search}&${pairs}` : pairs;
  }
};

// The value of a query parameter described by a media type instead of a schema, as one text: JSON
// text for a JSON type, anything else as String writes it. Undefined stays undefined: not sent.
export const jsonText = (param: unknown): string | undefined =>
  param === undefined ? undefined : JSON.stringify(param);

export const plainText = (param: unknown): string | undefined =>
  param === undefined ? undefined : String(param);

export type PathStyle = "simple" | "label" | "matrix";

// What a path style puts before the value, and between the items of an exploded array or the
// entries of an exploded object.
const PATH_SEPARATORS: Record<PathStyle, [first: string, separator: string]> = {
  simple: ["", ","],
  label: [".", "."],
  matrix: [";", ";"],
};

// A value's text in a path style, as RFC 6570 expands it: simple "a,b", label ".a,b", matrix
// ";name=a,b"; an object unexploded as "k1,v1,k2,v2" after the same prefix. Exploded, the items are
// apart by the style's separator (matrix repeats the name: ";name=a;name=b") and an object's
// entries are "key=value" ("k1=v1,k2=v2", ".k1=v1.k2=v2", ";k1=v1;k2=v2"). Values and keys are
// written by `encode`, the separators the style adds are not; an empty array or object is the
// empty text (label ".", matrix ";name", where an empty value leaves the name alone).
const styledText = (
  name: string,
  param: unknown,
  style: PathStyle,
  explode: boolean,
  encode: (value: unknown) => string,
): string => {
  const [first, separator] = PATH_SEPARATORS[style];
  // Matrix names each value, and leaves the name alone for an empty one.
  const named = (key: string, text: string): string => {
    if (style !== "matrix") {
      return text;
    }
    return text === "" ? key : `${key}=${text}`;
  };
  const entryText = ([key, value]: string[]): string =>
    style === "matrix" ? named(key, value) : `${key}=${value}`;
  const encodedName = encodeURIComponent(name);
  const items = Array.isArray(param) ? definedItems(param).map(encode) : [];
  if (items.length > 0) {
    const itemsText = explode
      ? items.map((item) => named(encodedName, item)).join(separator)
      : named(encodedName, items.join(","));
    return first + itemsText;
  }
  const entries = isRecord(param) ? definedEntries(param).map((entry) => entry.map(encode)) : [];
  if (entries.length > 0) {
    const entriesText = explode
      ? entries.map(entryText).join(separator)
      : named(encodedName, entries.flat().join(","));
    return first + entriesText;
  }
  const scalar = Array.isArray(param) || isRecord(param) ? "" : encode(param);
  return first + named(encodedName, scalar);
};

// A path parameter's text in its style, its values and keys percent-encoded; a scalar is written
// as String writes it.
export const encodePathParam = (
  name: string,
  param: unknown,
  style: PathStyle = "simple",
  explode = false,
): string => styledText(name, param, style, explode, encodeText);

// A header parameter's text in the simple style, as a path parameter's but not percent-encoded:
// "a,b", an object "k1,v1,k2,v2" (exploded "k1=v1,k2=v2"), a scalar as String writes it.
export const encodeHeaderParam = (param: unknown, explode = false): string =>
  styledText("", param, "simple", explode, String);

// A path parameter's value, with the names an error gives for it: the parameter's and the key of
// `params` it is read from, which differs when a parameter elsewhere has the same name.
export type PathParam = {
  name: string;
  key: string;
  value: unknown;
  style: PathStyle;
  explode: boolean;
};

export const pathParam = (
  name: string,
  key: string,
  value: unknown,
  style: PathStyle = "simple",
  explode = false,
): PathParam => ({ name, key, value, style, explode });

const describePathParams = (params: PathParam[]): string => {
  const names = params.map(
    ({ name, key }) => `${JSON.stringify(name)} (params[${JSON.stringify(key)}])`,
  );
  return `path parameter${names.length > 1 ? "s" : ""} ${names.join(" and ")}`;
};

// The segments the URL parser reads as "." or "..", percent-encoded dots included, after it drops
// tabs and newlines: it removes them from the path, ".." with the segment before it. All are
// refused, as the URL standard and browsers remove them; some runtimes keep one that follows a
// segment starting with a dot, which does not make it safe to send.
const isDotSegment = (segment: string): boolean =>
  /^(\.|%2e){1,2}$/i.test(segment.replace(/[\t\n\r]/g, ""));

// The path of the template's parts with each parameter's text in its place. A parameter without a
// value (undefined or null), or one whose text leaves a segment that the URL parser removes, would
// send the request to another resource: that is refused, before any request, naming the function.
export const fillPath = (functionName: string, ...parts: (string | PathParam)[]): string => {
  let path = "";
  const placed: [start: number, param: PathParam][] = [];
  for (const part of parts) {
    if (typeof part === "string") {
      path += part;
      continue;
    }
    if (part.value === undefined || part.value === null) {
      const described = describePathParams([part]);
      throw new APIClientError("config", `${functionName}: ${described} has no value`);
    }
    placed.push([path.length, part]);
    path += encodePathParam(part.name, part.value, part.style, part.explode);
  }
  // A value's text holds no slash, backslash, "?" or "#": those are percent-encoded, so the
  // segments and the end of the path are the template's.
  const queryStart = path.search(/[?#]/);
  const pathEnd = queryStart === -1 ? path.length : queryStart;
  const segmentStart = (at: number): number => path.slice(0, at).search(/[^/\\]*$/);
  const inPath = placed.filter(([at]) => at <= pathEnd);
  for (const [start] of inPath) {
    const end = start + path.slice(start, pathEnd).search(/[/\\]|$/);
    const text = path.slice(segmentStart(start), end);
    // The parser drops controls and spaces at the end of the URL.
    const segment = end === path.length ? text.replace(/[\u0000-\u0020]+$/, "") : text;
    if (isDotSegment(segment)) {
      const inSegment = inPath.filter(([at]) => segmentStart(at) === segmentStart(start));
      const described = describePathParams(inSegment.map(([, param]) => param));
      throw new APIClientError(
        "config",
        `${functionName}: the path segment ${JSON.stringify(segment)} of ${described} ` +
          "would be dropped from the URL",
      );
    }
  }
  return path;
};

// A field of a URL-encoded body sent in a style other than the default, form exploded.
export type FieldStyle = [name: string, style: QueryStyle, explode: boolean];

// The fields of an "application/x-www-form-urlencoded" body: each property of an object as a
// query parameter of its style (the default unless listed) is sent. Anything else is sent as it
// is given.
export const formUrlEncoded = (
  body: unknown,
  styles: FieldStyle[] = [],
): BodyInit | undefined => {
  if (!isRecord(body)) {
    return body as BodyInit | undefined;
  }
  return definedEntries(body)
    .map(([name, value]) => {
      const [, style, explode] = styles.find(([field]) => field === name) ?? [name, "form", true];
      return joinQueryPairs(name, value, style, explode);
    })
    .filter((pairs) => pairs)
    .join("&");
};

const multipartValue = (item: unknown): string | Blob => {
  if (item instanceof Blob) {
    return item;
  }
  return isRecord(item) ? JSON.stringify(item) : String(item);
};

// The parts of a "multipart/form-data" body: each property of an object is a part, an array one
// part per item; a Blob is sent as a file, an object as JSON, a scalar as String writes it.
// Anything else is sent as it is given.
export const multipartFormData = (body: unknown): BodyInit | undefined => {
  if (!isRecord(body)) {
    return body as BodyInit | undefined;
  }
  const form = new FormData();
  for (const [name, value] of definedEntries(body)) {
    for (const item of Array.isArray(value) ? definedItems(value) : [value]) {
      form.append(name, multipartValue(item));
    }
  }
  return form;
};

// Fetch sets the content type of a multipart body itself, with the boundary it chose, and that of
// a body whose media type is a range such as "*/*" from the value it is given.
export const withoutContentType = (headers: Record<string, string>): Record<string, string> =>
  Object.fromEntries(
    Object.entries(headers).filter(([name]) => name.toLowerCase() !== "content-type"),
  );

export const COMMON_HEADERS: Record<string, string> = {
  "X-Requested-With": "XMLHttpRequest",
  Accept: "application/vnd.api+json",
  "Content-Type": "application/vnd.api+json",
};

export const callApi = async (url: URL, request: RequestInit): Promise<Response> => {
  if (!fetcher) {
    throw new APIClientError("config", "Fetch function is not set");
  }
  let result: Response;
  try {
    result = await fetcher(url.toString(), request);
  } catch (error) {
    throw new APIClientError("network", `Error calling ${url.toString()}`, error);
  }
  if (!result.ok) {
    throw new APIClientError("logic", "Request failed", result);
  }
  return result;
};

export const callJsonApi = async (url: URL, request: RequestInit): Promise<JSONValue> => {
  const result = await callApi(url, request);
  try {
    return (await result.json()) as JSONValue;
  } catch (error) {
    throw new APIClientError("logic", `Cannot parse JSON response for ${url.toString()}`, error);
  }
};

export const dispatchSuccess = (actionName: string, params: unknown, response: JSONValue): void => {
  if (successCallback) {
    successCallback(actionName, params, response);
  }
};
