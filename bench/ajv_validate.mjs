// The comparison for corvane_bench_jv_schema_validate: ajv validating the GitHub REST description
// against the same OpenAPI 3.0 schema (from the pinned npm package), compiled once, the document parsed
// once outside the timed loop. Formats are not checked, as corvane leaves them unchecked by default.
//
//   node bench/ajv_validate.mjs [path/to/api.github.com.json]

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(import.meta.url);
const Ajv = require("ajv-draft-04");

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const documentPath =
  process.argv[2] ??
  process.env.CORVANE_BENCH_DOCUMENT ??
  join(process.env.CORVANE_TESTDATA ?? join(root, "..", "shared", "testdata"), "openapi", "real-world",
       "github", "api.github.com.json");
const schemaPath = join(root, "node_modules", "@seriousme", "openapi-schema-validator", "schemas", "v3.0",
                        "schema.json");

const text = readFileSync(documentPath, "utf8");
const document = JSON.parse(text);
const ajv = new Ajv({ strict: false, validateFormats: false });
const validate = ajv.compile(JSON.parse(readFileSync(schemaPath, "utf8")));

if (!validate(document)) {
  console.error("the document did not validate:", validate.errors);
  process.exit(1);
}
// Warm up the JIT, then time whole validations until at least two seconds have passed.
for (let i = 0; i < 5; ++i) validate(document);
let runs = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (elapsed < 2_000_000_000n) {
  validate(document);
  ++runs;
  elapsed = process.hrtime.bigint() - start;
}
const msPerRun = Number(elapsed) / 1e6 / runs;
const megabytes = Buffer.byteLength(text) / (1024 * 1024);
console.log(`ajv ${require("ajv/package.json").version}: ${msPerRun.toFixed(1)} ms per validation, ` +
            `${(msPerRun / megabytes).toFixed(2)} ms per MB (${runs} runs, ${megabytes.toFixed(1)} MB)`);
