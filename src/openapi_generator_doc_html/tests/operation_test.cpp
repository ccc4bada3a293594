// The operation component: what it shows of an operation, in which order, and that document text
// reaches the page inert.

#include "operation.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/node.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi_i18n/translator.h"
#include "operation_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using test::SiteDocument;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a minimal 3.1.0 document; `extra` goes before the "paths:" key, so it must hold whole
// top-level entries such as "security:" or "components:", and `paths` must already be indented two
// spaces under that key.
std::string document(std::string const& paths, std::string const& extra = "") {
  return "openapi: 3.1.0\ninfo: {title: T, version: \"1\"}\n" + extra + "paths:\n" + paths;
}

// Renders the Operation part for one operation into a fresh file of the site. With the default
// nullopt locale, imports such as the usage component come from the unprefixed '@components/'
// tree, as the first test shows.
std::string component(SiteDocument& site, std::string const& path, std::string const& method,
                      Locale const& locale = std::nullopt) {
  return site.render<Operation>(locale, site.operation(path, method));
}

// With no parameters, body or responses only the fixed skeleton remains. The usage component's
// name and the id are built from path and method, "/ping" and "get" giving "_ping_get". The own
// empty security list yields a self-closing SecurityRequirements. Request examples are still made
// for cURL and fetch, while ResponseExamples stays open but empty.
TEST(OperationComponent, AnOperationWithNothingButItsMethodAndPath) {
  SiteDocument site(document("  /ping:\n    get: {security: []}\n"));
  // The whole output is compared, so any change to import order, indentation or the escaping of
  // the code strings breaks this test; the curl code holds an escaped backslash and newline.
  EXPECT_EQ(component(site, "/ping", "get"),
            "---\n"
            "import Operation from 't/src/components/Operation.astro';\n"
            "import SecurityRequirements from "
            "'t/src/components/operation/SecurityRequirements.astro';\n"
            "import RequestExample from 't/src/components/operation/RequestExample.astro';\n"
            "import CodeBlock from 't/src/components/code/CodeBlock.astro';\n"
            "import ResponseExamples from 't/src/components/operation/ResponseExamples.astro';\n"
            "import OperationUsage__ping_get from '@components/operation_usage/_ping_get.astro';\n"
            "\n"
            "---\n"
            "\n"
            "<Operation id=\"operation__ping_get\" method=\"get\" path=\"/ping\">\n"
            "    <SecurityRequirements />\n"
            "    <RequestExample method=\"get\" url=\"/ping\" slot=\"code\">\n"
            "        <CodeBlock slot=\"curl\" code={ \"curl -L \\\\\\n  /ping\" } />\n"
            "        <CodeBlock slot=\"vanilla_js\" code={ \"const json = await "
            "fetch(\\\"/ping\\\");\" } />\n"
            "    </RequestExample>\n"
            "    <ResponseExamples slot=\"example\">\n"
            "    </ResponseExamples>\n"
            "    <OperationUsage__ping_get slot=\"usages\" />\n"
            "</Operation>\n");
}

// Effective parameters merge the path item's list with the operation's. The operation's own come
// first in declared order, then the path item's ones it does not replace, here only petId. The
// operation's x-trace header, with the same name and location, replaces the path item's one.
TEST(OperationComponent, ParametersAreTheEffectiveOnesWithTypesConstraintsAndSlots) {
  SiteDocument site(document(R"(  /pets/{petId}:
    parameters:
      - {name: petId, in: path, required: true, schema: {type: integer, minimum: 1}}
      - {name: x-trace, in: header, description: "Trace *id*", schema: {type: string}}
    get:
      parameters:
        - name: filter
          in: query
          content: {application/json: {schema: {type: array, items: {type: string}, maxItems: 3}}}
        - {name: sort, in: cookie, schema: {enum: [a, 1, null]}}
        - {name: x-trace, in: header, required: true}
)"));
  // Type texts come from the schema. filter takes its schema from the content map, giving "array
  // of strings" and maxItems. sort has only an enum and x-trace no schema, so both read "<any>".
  // petId's integer minimum comes out as 1.0.
  std::string const text = component(site, "/pets/{petId}", "get");
  EXPECT_THAT(text, HasSubstr("import Parameter from"));
  // Slots follow the location (query, cookie, header, path). The enum keeps null as null while its
  // values a and 1 appear as the strings "a" and "1".
  EXPECT_THAT(text,
              HasSubstr("    <Parameter name=\"filter\" type=\"array of strings\" maxItems={ 3 } "
                        "slot=\"query_parameters\"></Parameter>\n"
                        "    <Parameter name=\"sort\" type=\"<any>\" "
                        "allowedValues={ [\"a\",\"1\",null] } slot=\"cookie_parameters\">"
                        "</Parameter>\n"
                        "    <Parameter name=\"x-trace\" type=\"<any>\" required "
                        "slot=\"header_parameters\"></Parameter>\n"
                        "    <Parameter name=\"petId\" type=\"integer\" required minimum={ 1.0 } "
                        "slot=\"path_parameters\"></Parameter>\n"));
  // The own header parameter replaces the path item's, description and all.
  EXPECT_THAT(text, Not(HasSubstr("<em>id</em>")));
}

// Two schemes shared by the security cases. Appended after the path text, this block starts at
// column zero and so becomes the document's top-level components.
constexpr char const* kSchemes = R"(components:
  securitySchemes:
    apiKey: {type: apiKey, name: k, in: header}
    oauth:
      type: oauth2
      flows: {implicit: {authorizationUrl: "https://x.test", scopes: {read: r, write: w}}}
)";

// One security case: a name for the trace, YAML text inserted under the operation, and a substring
// the rendered part must contain.
struct SecurityCase {
  char const* name;
  char const* operationSecurity;  // the operation's "security" line, or empty
  char const* expected;
};

// The top-level list names oauth before apiKey, yet the inherited case expects apiKey first, so
// the listed schemes do not keep declaration order. An own empty list overrides the inherited one
// and leaves the element self-closing. A scheme named in two alternatives is listed once.
TEST(OperationComponent, SecurityIsTheEffectiveListWithEachSchemeOnce) {
  std::vector<SecurityCase> const cases = {
      {"inherited", "",
       "    <SecurityRequirements inherited>\n"
       "        <SecurityRequirement name=\"apiKey\" />\n"
       "        <SecurityRequirement name=\"oauth\" />\n"
       "    </SecurityRequirements>\n"},
      {"own empty list", "      security: []\n", "    <SecurityRequirements />\n"},
      {"one scheme in two alternatives", "      security: [{oauth: [read]}, {oauth: [write]}]\n",
       "    <SecurityRequirements>\n"
       "        <SecurityRequirement name=\"oauth\" />\n"
       "    </SecurityRequirements>\n"},
  };
  for (SecurityCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // The summary keeps the get mapping non-empty when the case adds no security line; the second
    // argument puts the top-level security list before paths.
    SiteDocument site(document(
        std::string("  /a:\n    get:\n      summary: s\n") + c.operationSecurity + kSchemes,
        "security: [{oauth: [read]}, {apiKey: []}]\n"));
    std::string const text = component(site, "/a", "get");
    EXPECT_THAT(text, HasSubstr(c.expected));
    // The SecurityRequirement import must appear exactly when at least one SecurityRequirement
    // element is emitted, and be absent for the empty list.
    EXPECT_EQ(text.find("import SecurityRequirement from") != std::string::npos,
              std::string(c.expected).find("<SecurityRequirement ") != std::string::npos);
  }
}

// Only a JSON body is shown. post resolves its $ref to Pet and lists its properties in declared
// order, with name marked required. put's empty object still gets the element and the Property
// import. patch's XML body gets neither the element nor a "-d '" data argument in the cURL
// example.
TEST(OperationComponent, TheJsonRequestBodyIsShownInlineWithItsProperties) {
  SiteDocument site(document(R"(  /pets:
    post:
      requestBody:
        required: true
        description: The pet
        content: {application/json: {schema: {$ref: '#/components/schemas/Pet'}}}
    put:
      requestBody: {content: {application/json: {schema: {type: object}}}}
    patch:
      requestBody: {content: {application/xml: {schema: {type: object}}}}
components:
  schemas:
    Pet:
      type: object
      required: [name]
      minProperties: 1
      properties:
        name: {type: string, maxLength: 9}
        owner: {$ref: '#/components/schemas/Owner'}
    Owner: {type: [object, "null"], description: Who owns it}
)"));
  // Owner is reached through a second reference; its type list [object, "null"] reads "object or
  // null" and its description is rendered as Markdown in its own slot.
  EXPECT_THAT(component(site, "/pets", "post"),
              HasSubstr("    <RequestBody type=\"object\" required minProperties={ 1 } "
                        "slot=\"request_body\">\n"
                        "        <Fragment slot=\"description\"><p>The pet</p></Fragment>\n"
                        "        <Property name=\"name\" type=\"string\" required maxLength={ 9 } "
                        "slot=\"properties\"></Property>\n"
                        "        <Property name=\"owner\" type=\"object or null\" "
                        "slot=\"properties\">\n"
                        "            <Fragment slot=\"description\"><p>Who owns it</p></Fragment>\n"
                        "        </Property>\n"
                        "    </RequestBody>\n"));
  std::string const empty = component(site, "/pets", "put");
  EXPECT_THAT(empty, HasSubstr("import Property from"));
  EXPECT_THAT(empty, HasSubstr("    <RequestBody type=\"object\" slot=\"request_body\">\n"
                               "    </RequestBody>\n"));
  std::string const xml = component(site, "/pets", "patch");
  EXPECT_THAT(xml, Not(HasSubstr("RequestBody")));
  EXPECT_THAT(xml, Not(HasSubstr("-d '")));
}

// Responses are declared default, 404, 200 but come out 200, 404, default. The 200 example is
// taken as given and pretty-printed, while the default one is generated from const 1 and marked
// generated. 404, with a text/plain schema and no example, gets no example entry.
TEST(OperationComponent, ResponsesExamplesAndSchemasInStatusOrder) {
  SiteDocument site(document(R"(  /a:
    get:
      responses:
        default: {description: "*failed*", content: {application/json: {schema: {const: 1}}}}
        "404": {description: missing, content: {text/plain: {schema: {type: string}}}}
        "200": {description: ok, content: {application/json: {example: [true]}}}
)"));
  std::string const text = component(site, "/a", "get");
  EXPECT_THAT(text,
              HasSubstr("    <Responses slot=\"responses\">\n"
                        "        <Response status=\"200\">\n"
                        "            <Fragment slot=\"description\"><p>ok</p></Fragment>\n"
                        "        </Response>\n"
                        "        <Response status=\"404\">\n"
                        "            <Fragment slot=\"description\"><p>missing</p></Fragment>\n"
                        "        </Response>\n"
                        "        <Response status=\"default\">\n"
                        "            <Fragment slot=\"description\"><p><em>failed</em></p>"
                        "</Fragment>\n"
                        "        </Response>\n"
                        "    </Responses>\n"));
  EXPECT_THAT(text, HasSubstr("    <ResponseExamples slot=\"example\">\n"
                              "        <h3>200</h3>\n"
                              "        <CodeBlock code={ \"[\\n  true\\n]\\n\" } />\n"
                              "        <h3>default</h3>\n"
                              "        <CodeBlock code={ \"1\\n\" } generated />\n"
                              "    </ResponseExamples>\n"));
  EXPECT_THAT(text, HasSubstr("    <ResponseSchemas slot=\"responseSchemas\">\n"
                              "        <h3>404 + text/plain</h3>\n"
                              "        <CodeBlock code={ \"\\u007b\\n  \\\"type\\\": "
                              "\\\"string\\\"\\n\\u007d\\n\" } />\n"
                              "        <h3>default + application/json</h3>\n"));
}

// Switching off request code examples keeps an empty RequestExample element, while switching off
// response schemas drops the ResponseSchemas element entirely.
TEST(OperationComponent, SwitchedOffSamplesAndSchemasLeaveTheirElementsEmptyOrAbsent) {
  SiteDocument site(document(R"(  /a:
    get:
      responses:
        "200": {description: ok, content: {application/json: {schema: {type: string}}}}
)"));
  site.configure(R"({"request_code_examples": false, "generate_response_schema": false})");
  std::string const text = component(site, "/a", "get");
  EXPECT_THAT(text, HasSubstr("    <RequestExample method=\"get\" url=\"/a\" slot=\"code\">\n"
                              "    </RequestExample>\n"));
  EXPECT_THAT(text, Not(HasSubstr("ResponseSchemas")));
}

// minLength 5 above maxLength 2 cannot be satisfied, so every sample from this schema is refused,
// for the request body and for response 200; response 201 with const 2 stays samplable.
constexpr char const* kRefusedSchema = R"(  /a:
    post:
      requestBody:
        content: {application/json: {schema: {type: string, minLength: 5, maxLength: 2}}}
      responses:
        "200": {description: ok, content: {application/json: {schema: {type: string, minLength: 5, maxLength: 2}}}}
        "201": {description: ok, content: {application/json: {schema: {const: 2}}}}
)";

// Each refused sample prints one line to standard output and loses only its own example: both
// request examples and the 200 response example go, while 201's stays.
TEST(OperationComponent, ARefusedSampleLosesOnlyItsExample) {
  SiteDocument site(document(kRefusedSchema));
  ::testing::internal::CaptureStdout();
  std::string const text = component(site, "/a", "post");
  std::string const printed = ::testing::internal::GetCapturedStdout();
  std::vector<std::string> const prefixes = {
      "Cannot generate cURL request example: ", "Cannot generate JavaScript request example: ",
      "Cannot generate response example: "};
  // Walks the captured text line by line: each line must start with the next prefix, and ending
  // exactly at the text's end proves there are exactly three lines.
  std::size_t at = 0;
  for (std::string const& prefix : prefixes) {
    EXPECT_EQ(printed.compare(at, prefix.size(), prefix), 0) << printed;
    at = printed.find('\n', at) + 1;
  }
  EXPECT_EQ(at, printed.size());
  EXPECT_THAT(text, Not(HasSubstr("<CodeBlock slot=")));
  EXPECT_THAT(text, Not(HasSubstr("<h3>200</h3>")));
  EXPECT_THAT(text, HasSubstr("<h3>201</h3>"));
}

TEST(OperationComponent, ARefusedSampleEndsTheRunWhenAskedTo) {
  SiteDocument site(document(kRefusedSchema));
  // With fail_on_generator_error set, the refusal is thrown as NodeError instead of being printed.
  site.configure(R"({"fail_on_generator_error": true})");
  EXPECT_THROW(component(site, "/a", "post"), openapi::NodeError);
}

// Eight levels of schemas that each refer four times to the next: 4^8 objects once inlined.
std::string sharedSchemas() {
  std::string text = "components:\n  schemas:\n";
  // Each pass writes one level's header and four properties pointing at the next level; the last
  // pass points at L8, which is appended after the loop as a plain boolean.
  for (int level = 0; level < 8; ++level) {
    text += "    L" + std::to_string(level) + ":\n      type: object\n      properties:\n";
    for (char const* name : {"a", "b", "c", "d"}) {
      text += std::string("        ") + name + ": {$ref: '#/components/schemas/L" +
              std::to_string(level + 1) + "'}\n";
    }
  }
  return text + "    L8: {type: boolean}\n";
}

// Samples are sized for a reader and a response schema is shown one reference deep, each schema
// it refers to by its reference; only a sample whose required content alone is too large is
// left out.
TEST(OperationComponent, SamplesAndSchemasAreSizedForReading) {
  // Response 200 needs at least 100 × 100 strings of at least 200 characters, 2,000,000 characters
  // of required content, above the 1048576-byte limit, so it is refused. 201 and 202 refer into
  // the shared levels and are still sampled.
  SiteDocument site(document(R"(  /a:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema:
                type: array
                minItems: 100
                items: {type: array, minItems: 100, items: {type: string, minLength: 200}}
        "201":
          description: ok
          content: {application/json: {schema: {$ref: '#/components/schemas/L0'}}}
        "202":
          description: ok
          content: {application/json: {schema: {$ref: '#/components/schemas/L6'}}}
)" + sharedSchemas()));
  site.configure(R"({"use_response_examples": false})");
  ::testing::internal::CaptureStdout();
  std::string const text = component(site, "/a", "get");
  // Exactly one line is printed, naming the method, the path and the status of the refused
  // response.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Cannot generate response example: The generated sample is larger than 1048576 "
            "bytes (GET /a, response 200)\n");
  EXPECT_THAT(text, Not(HasSubstr("<h3>200</h3>")));
  EXPECT_THAT(text, HasSubstr("<h3>201</h3>"));
  EXPECT_THAT(text, HasSubstr("<h3>202</h3>"));
  // All three responses still get their schema blocks, including the one whose sample was refused.
  for (char const* shown : {"200", "201", "202"}) {
    EXPECT_THAT(text, HasSubstr(std::string("<h3>") + shown + " + application/json</h3>"));
  }
  // Each schema is shown with the references it makes: L0 refers to L1, L6 to L7.
  EXPECT_THAT(text, HasSubstr(R"(\"$ref\": \"#/components/schemas/L1\")"));
  // L0's schema shows L1 only as a reference and nothing of L2.
  EXPECT_THAT(text, Not(HasSubstr("#/components/schemas/L2")));
  EXPECT_THAT(text, HasSubstr(R"(\"$ref\": \"#/components/schemas/L7\")"));
  // The whole part stays under 64 KiB, far below what inlining the 65536 leaves of L0 would take.
  EXPECT_LT(text.size(), 64U * 1024U);
}

// A document that keeps its schemas under "paths" and refers to them there: where the shown
// schema is cut, the reader finds the rest by the reference, as for a component.
TEST(OperationComponent, ASchemaUnderPathsIsCutToItsReference) {
  // The $ref pointers escape "/" in path keys as ~1 per JSON Pointer, so "/pets" becomes "~1pets";
  // owners refers to pets, which refers to toys.
  SiteDocument site(document(R"(  /owners:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema:
                type: object
                properties:
                  pet: {$ref: '#/paths/~1pets/get/responses/200/content/application~1json/schema'}
  /pets:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema:
                type: object
                properties:
                  toy: {$ref: '#/paths/~1toys/get/responses/200/content/application~1json/schema'}
  /toys:
    get:
      responses:
        "200":
          description: ok
          content:
            application/json:
              schema: {type: object, properties: {name: {type: string}}}
)"));
  // The expected code string shows pet's schema in full, with keys sorted so properties precede
  // type. toy keeps its $ref, so the cut lands one reference deep under paths just as for
  // components.
  std::string const text = component(site, "/owners", "get");
  // The pet is shown inline, one reference deep; the toy below it by its reference.
  EXPECT_THAT(text, HasSubstr(R"(<h3>200 + application/json</h3>
        <CodeBlock code={ "\u007b\n  \"properties\": \u007b\n    \"pet\": \u007b\n      )"
                              R"(\"properties\": \u007b\n        \"toy\": \u007b\n          )"
                              R"(\"$ref\": \"#/paths/~1toys/get/responses/200/content/)"
                              R"(application~1json/schema\"\n        \u007d\n      \u007d,\n)"
                              R"(      \"type\": \"object\"\n    \u007d\n  \u007d,\n  )"
                              R"(\"type\": \"object\"\n\u007d\n" } />)"));
}

// Setting operationId listPets names the usage component ListPets instead of path and method, and
// in the de locale it is imported from '@components/de/'. Rendering again in en shows the
// document's own summary.
TEST(OperationComponent, TextsAreTranslatedForTheLocale) {
  SiteDocument site(document(R"(  /pets:
    get:
      operationId: listPets
      summary: List
      parameters: [{name: limit, in: query, description: Limit}]
      responses: {"200": {description: ok}}
)"));
  site.configure(R"({"i18n": {"locales": ["en", "de"], "default_locale": "en"}})");
  openapi_i18n::Translator translator;
  auto const texts = jv::readString(R"({"Operation summary": "Auflisten",
      "Operation description": "Alle *Tiere*", "Response description": "Gut",
      "Parameter description": "Grenze"})",
                                    FileFormat::JSON);
  translator.addTranslations("de", texts->root());
  site.context.setTranslator(&translator);
  // Names a translation by node kind and field, so an Operation's summary looks up "Operation
  // summary". The German texts therefore replace the summary, the description (absent from the
  // document), the response description and the parameter description.
  site.context.setKeyFunc([](openapi::Node const* node, std::string const& field) {
    if (dynamic_cast<openapi::Operation const*>(node) != nullptr) return "Operation " + field;
    if (dynamic_cast<openapi::Response const*>(node) != nullptr) return "Response " + field;
    if (dynamic_cast<openapi::Parameter const*>(node) != nullptr) return "Parameter " + field;
    return field;
  });
  std::string const text = component(site, "/pets", "get", std::string("de"));
  for (char const* expected :
       {"summary=\"Auflisten\"", "<Fragment slot=\"description\"><p>Alle <em>Tiere</em></p>",
        "<Fragment slot=\"description\"><p>Gut</p>", "<Fragment slot=\"description\"><p>Grenze</p>",
        "import OperationUsage_ListPets from '@components/de/operation_usage/ListPets.astro';"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  EXPECT_THAT(component(site, "/pets", "get", std::string("en")), HasSubstr("summary=\"List\""));
}

TEST(OperationComponent, DocumentTextReachesThePageInert) {
  SiteDocument site(document(R"yaml(  /a:
    get:
      operationId: getA
      summary: 'Say "hi" & {leave}'
      description: "<script>document.body.dataset.x = 1</script> {process.exit()} &#123;"
      deprecated: true
      parameters:
        - {name: 'a"b', in: query, description: "<img src=x onerror=alert(1)>"}
        - {name: e, in: query, schema: {type: string, enum: ["} {process.exit()} {"]}}
      responses:
        "200": {description: "[x](javascript:alert(1))"}
)yaml"));
  std::string const text = component(site, "/a", "get");
  EXPECT_THAT(text, HasSubstr(" method=\"get\" path=\"/a\" "
                              "operationId=\"getA\" summary=\"Say &quot;hi&quot; &amp; "
                              "{leave}\" deprecated>\n"));
  EXPECT_THAT(text, HasSubstr("<Parameter name=\"a&quot;b\" "));
  // An enum value cannot close the expression it is written in.
  EXPECT_THAT(text,
              HasSubstr("allowedValues={ [\"\\u007d \\u007bprocess.exit()\\u007d \\u007b\"] }"));
  // Each of these is a tag, an expression, an entity or a script link from the document; none may
  // appear anywhere in the output.
  for (char const* active : {"<script", "{process", "&#123;", "<img", "javascript:"}) {
    EXPECT_THAT(text, Not(HasSubstr(active))) << active;
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
