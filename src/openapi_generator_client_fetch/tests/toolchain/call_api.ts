// Calls the functions of the client generated from requests.yaml through a recording fetcher and
// checks what each sends (method, URL, headers, body) and what it returns.
import * as assert from "node:assert/strict";
import { init, setAuthCookie } from "./client/src/index";
import { createPet, getPet, getSession, removePet, search } from "./client/src/actions";

type Call = { url: string; init: RequestInit };
const calls: Call[] = [];
const dispatched: string[] = [];

const reply = (url: string): Response => {
  if (url.includes("/owners/")) return new Response(null, { status: 204 });
  if (url.endsWith("/session")) return new Response("open", { status: 200 });
  return new Response(JSON.stringify({ echo: url }), {
    status: 200,
    headers: { "Content-Type": "application/json" },
  });
};

init({
  rootUrl: "http://127.0.0.1:9/",
  fetcher: async (url, request) => {
    calls.push({ url, init: request });
    return reply(url);
  },
  successCallback: (actionName) => dispatched.push(actionName),
});

const headersOf = (call: Call): Record<string, string> => call.init.headers as Record<string, string>;

const main = async () => {
  const pet = await getPet({ petId: "a b/c", fields: "name", "X-Trace": "t-1" });
  assert.deepEqual(pet, { echo: "http://127.0.0.1:9/pets/a%20b%2Fc?fields=name" });
  let call = calls.pop()!;
  assert.equal(call.init.method, "GET");
  assert.equal(call.url, "http://127.0.0.1:9/pets/a%20b%2Fc?fields=name");
  assert.equal(headersOf(call)["X-Trace"], "t-1");
  assert.equal(headersOf(call)["Accept"], "application/vnd.api+json");
  assert.equal(call.init.body, undefined);

  const created = await createPet({ name: "Rex", tags: ["dog"] }, { xForwardedFor: "10.0.0.1" });
  assert.deepEqual(created, { echo: "http://127.0.0.1:9/pets" });
  call = calls.pop()!;
  assert.equal(call.init.method, "POST");
  assert.equal(call.init.body, JSON.stringify({ name: "Rex", tags: ["dog"] }));
  assert.equal(headersOf(call)["X-Forwarded-For"], "10.0.0.1");

  const removed = await removePet({ "owner-id": "o1", "pet-id": 7 });
  assert.ok(removed instanceof Response);
  assert.equal(removed.status, 204);
  call = calls.pop()!;
  assert.equal(call.init.method, "DELETE");
  assert.equal(call.url, "http://127.0.0.1:9/owners/o1/pets/7");

  await search({ limit: 5, limit_header: 6 });
  call = calls.pop()!;
  assert.equal(call.url, "http://127.0.0.1:9/search?limit=5");
  assert.equal(headersOf(call)["limit"], "6");

  // Only the operation whose security names the cookie scheme sends the cookie.
  setAuthCookie("SESSION", "s3cret");
  const session = await getSession();
  assert.equal(await session.text(), "open");
  call = calls.pop()!;
  assert.equal(headersOf(call)["cookie"], "SESSION=s3cret;");
  assert.equal(headersOf(call)["content-type"], "application/vnd.api+json");

  assert.deepEqual(dispatched, ["getPet", "createPet", "search"]);
  console.log("5 calls checked");
};

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
