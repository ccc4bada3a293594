// The actions module: one exported async function per operation, in operation order, reading its
// parameter values from `params` by quoted name.

#include <algorithm>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client_fetch_test_support.h"

namespace corvane::openapi_generator::client_fetch {
namespace {

using test::ClientRun;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// How every function that sends no body ends: the GET request, sent as it is.
std::string const kGetRequestEnd =
    "  const request: RequestInit = {\n"
    "    method: \"GET\",\n"
    "    headers: { ...COMMON_HEADERS, ...headerParameters },\n"
    "  };\n"
    "  applyExtraParams(request, extraParams);\n"
    "  return callApi(url, request);\n"
    "}\n";

// Runs the whole plugin on one fixture and returns only the generated actions.ts text. Each call
// runs the plugin afresh, so tests that inspect several functions of one fixture call it once and
// reuse the text.
std::string actionsOf(char const* fixtureName) {
  ClientRun run(test::fixture(fixtureName));
  run.run();
  return run.file("actions.ts");
}

// Compares the whole module, so any change to spacing, import order or JSDoc layout fails here
// first. The import line ends with fillPath, pathParam and encodeHeaderParam, which only getPet
// needs. getPet has no summary, which leaves its first comment line as " * " with a trailing
// space.
TEST(ActionFunc, PetsGiveTheExpectedModule) {
  EXPECT_EQ(
      actionsOf("pets.yaml"),
      std::string(
          "import { COMMON_HEADERS, makeUrl, callApi, addQueryParam, ownParam, "
          "ExtraCallParams, applyExtraParams, fillPath, pathParam, encodeHeaderParam } from "
          "\"./utils\";\n"
          "\n"
          "/**\n"
          " * List pets\n"
          " *\n"
          " * @param params\n"
          " * @param extraParams\n"
          " */\n"
          "export async function listPets(params: Record<string, unknown>, "
          "extraParams?: ExtraCallParams) {\n"
          "  const url = makeUrl(\"/pets\");\n"
          "  addQueryParam(url, \"limit\", ownParam(params, \"limit\"));\n"
          "  const headerParameters: Record<string, string> = {};\n") +
          kGetRequestEnd +
          "\n"
          "/**\n"
          " * \n"
          " *\n"
          " * @param params\n"
          " * @param extraParams\n"
          " */\n"
          "export async function getPet(params: Record<string, unknown>, "
          "extraParams?: ExtraCallParams) {\n"
          "  const url = makeUrl(fillPath(\"getPet\", \"/pets/\", "
          "pathParam(\"petId\", \"petId\", ownParam(params, \"petId\"))));\n"
          "  const headerParameters: Record<string, string> = {};\n"
          "  if (ownParam(params, \"traceId\") !== undefined) headerParameters[\"traceId\"] = "
          "encodeHeaderParam(ownParam(params, \"traceId\"));\n" +
          kGetRequestEnd);
}

// The fixture's operations differ in which parameter locations they use. Each assertion pins the
// lines one kind produces, and shows that kinds absent from a function leave nothing behind.
TEST(ActionFunc, EachKindOfParameterLeavesItsOwnTrace) {
  std::string const actions = actionsOf("parameter_kinds.yaml");
  // The first operation has no parameter: the utilities that write them join the import line
  // last, in the order of their first use.
  EXPECT_THAT(actions, StartsWith("import { COMMON_HEADERS, makeUrl, callApi, ExtraCallParams, "
                                  "applyExtraParams, ownParam, fillPath, pathParam, addQueryParam, "
                                  "encodeHeaderParam } from \"./utils\";\n"));
  // A function without parameters takes only extraParams, and its JSDoc lists only that. The
  // header record is still declared, empty, because the request always spreads it.
  EXPECT_THAT(actions,
              HasSubstr(std::string(" *\n"
                                    " * @param extraParams\n"
                                    " */\n"
                                    "export async function noParameters(extraParams?: "
                                    "ExtraCallParams) {\n"
                                    "  const url = makeUrl(\"/a\");\n"
                                    "  const headerParameters: Record<string, string> = {};\n") +
                        kGetRequestEnd));
  // Path and cookie parameters are only reachable through `params`.
  EXPECT_THAT(
      actions,
      HasSubstr(std::string("export async function pathAndCookie(params: Record<string, "
                            "unknown>, extraParams?: ExtraCallParams) {\n"
                            "  const url = makeUrl(fillPath(\"pathAndCookie\", "
                            "\"/b/\", pathParam(\"id\", \"id\", ownParam(params, \"id\"))));\n"
                            "  const headerParameters: Record<string, string> = {};\n") +
                kGetRequestEnd));
  // Query parameters in name order; the path-level "id" is overridden, so it occurs once.
  EXPECT_THAT(
      actions,
      HasSubstr(std::string("export async function overridden(params: Record<string, "
                            "unknown>, extraParams?: ExtraCallParams) {\n"
                            "  const url = makeUrl(fillPath(\"overridden\", "
                            "\"/c/\", pathParam(\"id\", \"id\", ownParam(params, \"id\"))));\n"
                            "  addQueryParam(url, \"a\", ownParam(params, \"a\"));\n"
                            "  addQueryParam(url, \"b\", ownParam(params, \"b\"));\n"
                            "  const headerParameters: Record<string, string> = {};\n"
                            "  if (ownParam(params, \"token\") !== undefined) "
                            "headerParameters[\"token\"] = "
                            "encodeHeaderParam(ownParam(params, \"token\"));\n") +
                kGetRequestEnd));
}

// The fixture holds texts that would break the generated code if copied raw: a summary that closes
// the comment, operationIds that are reserved or not identifiers, and path, query and header names
// with quotes, backslashes or brackets.
TEST(ActionFunc, HostileNamesAndSummariesStayInsideTheirLiteralsAndComments) {
  std::string const actions = actionsOf("hostile_names.yaml");
  // The summary's comment closer is written with an escaped slash, and the next check confirms
  // that no raw closer is left.
  EXPECT_THAT(actions, HasSubstr(" * Ends the comment *\\/ early\n"));
  EXPECT_THAT(actions, Not(HasSubstr("comment */")));
  // The expected names follow toFunctionName: reserved words and utility imports get a trailing
  // "_", a leading digit gets a leading "_", and "$" is kept as an identifier byte.
  EXPECT_THAT(actions, HasSubstr("export async function delete_(params"));
  EXPECT_THAT(actions, HasSubstr("export async function items_list_(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function _2fa(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function makeUrl_(extraParams"));
  EXPECT_THAT(actions, HasSubstr("export async function $patch(extraParams"));
  // The path's quote and backslash are escaped inside the string literal passed to makeUrl.
  EXPECT_THAT(actions, HasSubstr("  const url = makeUrl(\"/a\\\"b\\\\c\");\n"));
  // Brackets need no escaping in a string literal, so the query name and its key stay as they are.
  EXPECT_THAT(
      actions,
      HasSubstr("  addQueryParam(url, \"page[size]\", ownParam(params, \"page[size]\"));\n"));
  // The header name's quote is escaped in all three places it appears: the undefined check, the
  // record key and the value read.
  EXPECT_THAT(actions, HasSubstr("  if (ownParam(params, \"x-a\\\"b\") !== undefined) "
                                 "headerParameters[\"x-a\\\"b\"] = "
                                 "encodeHeaderParam(ownParam(params, \"x-a\\\"b\"));\n"));
}

// The text of one exported function, from its comment to its closing brace.
std::string functionText(std::string const& actions, std::string const& name) {
  // The "(" after the name keeps a name from matching a longer one that starts with it, such as
  // "getPet" inside "getPets".
  auto const head = actions.find("export async function " + name + "(");
  // An empty result makes the assertions on it fail cleanly instead of slicing from a bad
  // position.
  if (head == std::string::npos) return "";
  auto const start = actions.rfind("/**", head);
  return actions.substr(start, actions.find("\n}\n", head) + 3 - start);
}

// One fixture covers bodies, JSON replies, names shared across locations, and cookie
// authorization.
TEST(ActionFunc, SendsTheRequestItsOperationDescribes) {
  std::string const actions = actionsOf("requests.yaml");
  // The full import line fixes which utilities the fixture's operations need, and in what order
  // they first appear.
  EXPECT_THAT(actions,
              StartsWith("import { COMMON_HEADERS, makeUrl, callApi, addQueryParam, "
                         "ownParam, encodeHeaderParam, jsonText, fillPath, pathParam, plainText, "
                         "ExtraCallParams, "
                         "applyExtraParams, formUrlEncoded, callJsonApi, dispatchSuccess, "
                         "withoutContentType, authorizeRequest, multipartFormData } from "
                         "\"./utils\";\n"));
  // Path parameters of any name are filled in, and named by the function that reads them.
  EXPECT_THAT(actions,
              HasSubstr("  const url = makeUrl(fillPath(\"removePet\", \"/owners/\", "
                        "pathParam(\"owner-id\", \"owner-id\", ownParam(params, \"owner-id\")), "
                        "\"/pets/\", pathParam(\"pet-id\", \"pet-id\", "
                        "ownParam(params, \"pet-id\"))));\n"));
  // A body argument, and a JSON reply parsed and dispatched.
  EXPECT_THAT(actions, HasSubstr("export async function createPet(body: unknown, extraParams?: "
                                 "ExtraCallParams) {\n"));
  // A JSON reply goes through callJsonApi, and the parsed result is passed to dispatchSuccess
  // under the function's name before being returned.
  EXPECT_THAT(actions, HasSubstr("    body: JSON.stringify(body),\n"
                                 "  };\n"
                                 "  applyExtraParams(request, extraParams);\n"
                                 "  const result = await callJsonApi(url, request);\n"
                                 "  dispatchSuccess(\"createPet\", {}, result);\n"
                                 "  return result;\n"));
  // A query parameter and a header or path parameter of one name: the later one is read from
  // NAME_LOCATION, and a path parameter's error names that key.
  EXPECT_THAT(actions, HasSubstr("  addQueryParam(url, \"limit\", ownParam(params, \"limit\"));\n"
                                 "  const headerParameters: Record<string, string> = {};\n"
                                 "  if (ownParam(params, \"limit_header\") !== undefined) "
                                 "headerParameters[\"limit\"] = encodeHeaderParam(ownParam(params, "
                                 "\"limit_header\"));\n"));
  // Here the path parameter is the later one. pathParam's second argument, the key its error
  // names, is "name_path", while the query parameter keeps "name".
  EXPECT_THAT(actions,
              HasSubstr("  const url = makeUrl(fillPath(\"listGroups\", \"/schemes/\", "
                        "pathParam(\"name\", \"name_path\", ownParam(params, \"name_path\")), "
                        "\"/groups\"));\n"
                        "  addQueryParam(url, \"name\", ownParam(params, \"name\"));\n"));
  // Only the operation whose security names the cookie scheme sends the cookie.
  EXPECT_THAT(actions, HasSubstr("  authorizeRequest(request, extraParams);\n"
                                 "  applyExtraParams(request, extraParams);\n"
                                 "  return callApi(url, request);\n"
                                 "}\n"));
  // The search includes "(", so the mention in the import line is not counted, and any second
  // function sending the cookie breaks the exact count of one.
  std::string::size_type count = 0;
  for (auto at = actions.find("authorizeRequest("); at != std::string::npos;
       at = actions.find("authorizeRequest(", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 1U);
}

// Each query parameter of the JSON_ function declares a different pair of style and explode.
TEST(ActionFunc, QueryParametersAreAddedInTheirStyle) {
  struct StyleCase {
    char const* parameter;
    char const* arguments;
  };
  // The default (form, exploded) passes no style; every other passes its style and explode.
  constexpr StyleCase kCases[] = {
      {"tags", ""},
      {"point", ""},
      {"q", ""},
      {"ids", ", \"form\", false"},
      {"range", ", \"form\", false"},
      {"filter", ", \"deepObject\", true"},
      {"words", ", \"spaceDelimited\", false"},
      {"codes", ", \"pipeDelimited\", false"},
  };
  // The function is found by its generated name, so every case is matched inside that one
  // function's text.
  std::string const function = functionText(actionsOf("requests.yaml"), "JSON_");
  // Each case matches one whole line, so a missing or extra style argument fails it.
  for (StyleCase const& styleCase : kCases) {
    EXPECT_THAT(function, HasSubstr(fmt::format(
                              "  addQueryParam(url, \"{0}\", ownParam(params, \"{0}\"){1});\n",
                              styleCase.parameter, styleCase.arguments)));
  }
}

// Each in the text of its media type, whatever its style says.
TEST(ActionFunc, QueryParametersDescribedByAMediaTypeAreOneText) {
  // In this function the style arguments are absent: the media type alone decides, jsonText for
  // JSON and plainText for anything else.
  std::string const function = functionText(actionsOf("requests.yaml"), "Object_");
  EXPECT_THAT(
      function,
      HasSubstr("  addQueryParam(url, \"filter\", jsonText(ownParam(params, \"filter\")));\n"
                "  addQueryParam(url, \"note\", plainText(ownParam(params, \"note\")));\n"));
}

// A header the caller gave as 0, false or "" is sent as well, in the simple style: exploded only
// when it says so.
TEST(ActionFunc, HeaderParametersAreSentUnlessUndefined) {
  // Each case names the function that holds the header, because the headers come from two
  // different operations.
  struct HeaderCase {
    char const* function;
    char const* header;
    char const* arguments;
  };
  // Only X-Color-Exploded adds an argument, true. An unexploded header passes nothing.
  constexpr HeaderCase kCases[] = {
      {"Object_", "X-Count", ""},
      {"Object_", "X-Flag", ""},
      {"Object_", "X-Note", ""},
      {"listGroups", "X-Color", ""},
      {"listGroups", "X-Color-Exploded", ", true"},
      {"listGroups", "X-Tags", ""},
  };
  // The module is generated once and then searched per case.
  std::string const actions = actionsOf("requests.yaml");
  // The check, the record key and the read share one name here, since no earlier parameter of
  // these functions has it.
  for (HeaderCase const& headerCase : kCases) {
    EXPECT_THAT(functionText(actions, headerCase.function),
                HasSubstr(fmt::format(
                    "  if (ownParam(params, \"{0}\") !== undefined) headerParameters[\"{0}\"] "
                    "= encodeHeaderParam(ownParam(params, \"{0}\"){1});\n",
                    headerCase.header, headerCase.arguments)));
  }
}

// A parameter named like a property every object inherits is read from the caller's own ones
// only, so that one left out is missing; no value is read any other way.
TEST(ActionFunc, ParametersAreReadFromTheCallersOwnPropertiesOnly) {
  // These parameter names would resolve through the prototype on a plain property read, so a
  // missing value would not look missing.
  std::string const actions = actionsOf("exact_requests.yaml");
  EXPECT_THAT(functionText(actions, "deleteItem"),
              HasSubstr("  const url = makeUrl(fillPath(\"deleteItem\", \"/items/\", "
                        "pathParam(\"__proto__\", \"__proto__\", "
                        "ownParam(params, \"__proto__\"))));\n"));
  EXPECT_THAT(functionText(actions, "deleteUser"),
              HasSubstr("  const url = makeUrl(fillPath(\"deleteUser\", \"/users/\", "
                        "pathParam(\"constructor\", \"constructor\", "
                        "ownParam(params, \"constructor\"))));\n"
                        "  addQueryParam(url, \"toString\", ownParam(params, \"toString\"));\n"
                        "  const headerParameters: Record<string, string> = {};\n"
                        "  if (ownParam(params, \"valueOf\") !== undefined) "
                        "headerParameters[\"valueOf\"] = "
                        "encodeHeaderParam(ownParam(params, \"valueOf\"));\n"));
  // No indexed or dotted read of params appears anywhere in the module, so every read goes through
  // ownParam.
  EXPECT_THAT(actions, Not(HasSubstr("params[")));
  EXPECT_THAT(actions, Not(HasSubstr("params.")));
}

// Fetch would join a header parameter named like a common header in another case with the common
// one; under the common one's spelling, its value replaces it, the body's content type too.
TEST(ActionFunc, HeaderParametersNamedLikeACommonHeaderAreSentUnderItsSpelling) {
  // Each case pairs a parameter's own spelling with the common header spelling it is sent under.
  struct HeaderCase {
    char const* parameter;
    char const* header;
  };
  constexpr HeaderCase kCases[] = {
      {"accept", "Accept"},
      {"content-type", "Content-Type"},
      {"X-REQUESTED-WITH", "X-Requested-With"},
  };
  // All three headers belong to the patchDocument function.
  std::string const function = functionText(actionsOf("exact_requests.yaml"), "patchDocument");
  for (HeaderCase const& headerCase : kCases) {
    EXPECT_THAT(function, HasSubstr(fmt::format("  if (ownParam(params, \"{0}\") !== undefined) "
                                                "headerParameters[\"{1}\"] = "
                                                "encodeHeaderParam(ownParam(params, \"{0}\"));\n",
                                                headerCase.parameter, headerCase.header)));
  }
  // The body's own Content-Type comes before the spread of headerParameters. A given content-type
  // parameter, written as "Content-Type", therefore replaces it.
  EXPECT_THAT(function, HasSubstr("    headers: { ...COMMON_HEADERS, \"Content-Type\": "
                                  "\"application/json\", ...headerParameters },\n"));
}

// As the query parameter described by the same media type: JSON text for a JSON type, else the
// value as String writes it.
TEST(ActionFunc, HeadersDescribedByAMediaTypeAreOneTextInIt) {
  // listReports has a query parameter and headers that are all described by media types.
  std::string const function = functionText(actionsOf("exact_requests.yaml"), "listReports");
  // The query parameter goes through jsonText, while the headers call JSON.stringify and String
  // directly. A header described this way still skips encodeHeaderParam.
  EXPECT_THAT(
      function,
      HasSubstr("  addQueryParam(url, \"filter\", jsonText(ownParam(params, \"filter\")));\n"
                "  const headerParameters: Record<string, string> = {};\n"
                "  if (ownParam(params, \"X-Filter\") !== undefined) "
                "headerParameters[\"X-Filter\"] = "
                "JSON.stringify(ownParam(params, \"X-Filter\"));\n"
                "  if (ownParam(params, \"X-Note\") !== undefined) "
                "headerParameters[\"X-Note\"] = String(ownParam(params, \"X-Note\"));\n"));
}

// The literal segments between parameters ("/", "/l", "/m") are passed through fillPath unchanged,
// in path order.
TEST(ActionFunc, PathParametersAreFilledInInTheirStyle) {
  // The default (simple, unexploded) passes no style; every other passes its style and explode.
  std::string const url =
      "  const url = makeUrl(fillPath(\"Promise_\", \"/styles/\", "
      "pathParam(\"simple\", \"simple\", ownParam(params, \"simple\")), \"/\", "
      "pathParam(\"simpleExploded\", \"simpleExploded\", ownParam(params, \"simpleExploded\"), "
      "\"simple\", true), \"/l\", "
      "pathParam(\"label\", \"label\", ownParam(params, \"label\"), \"label\", false), \"/l\", "
      "pathParam(\"labelExploded\", \"labelExploded\", ownParam(params, \"labelExploded\"), "
      "\"label\", true), \"/m\", "
      "pathParam(\"matrix\", \"matrix\", ownParam(params, \"matrix\"), \"matrix\", false), \"/m\", "
      "pathParam(\"matrixExploded\", \"matrixExploded\", ownParam(params, \"matrixExploded\"), "
      "\"matrix\", true)));\n";
  // The whole URL line must match, so a style argument added to the simple, unexploded default
  // fails it.
  EXPECT_THAT(functionText(actionsOf("requests.yaml"), "Promise_"), HasSubstr(url));
}

// Each case lists the exact request members that the function's media type produces.
TEST(ActionFunc, BodiesAreSentInTheirDeclaredMediaType) {
  struct BodyCase {
    char const* function;
    char const* members;
  };
  constexpr BodyCase kCases[] = {
      // JSON is preferred over the form type declared beside it.
      {"createPet",
       "    headers: { ...COMMON_HEADERS, \"Content-Type\": \"application/json\", "
       "...headerParameters },\n"
       "    body: JSON.stringify(body),\n"},
      {"submitForm",
       "    headers: { ...COMMON_HEADERS, \"Content-Type\": \"application/x-www-form-urlencoded; "
       "charset=utf-8\", ...headerParameters },\n"
       "    body: formUrlEncoded(body, [[\"ids\", \"form\", false], [\"meta\\\"data\", "
       "\"deepObject\", true]]),\n"},
      // Fetch sets the multipart type, with its boundary.
      {"upload",
       "    headers: withoutContentType({ ...COMMON_HEADERS, ...headerParameters }),\n"
       "    body: multipartFormData(body),\n"},
      {"putNote",
       "    headers: { ...COMMON_HEADERS, \"Content-Type\": \"text/plain\", "
       "...headerParameters },\n"
       "    body: body as BodyInit,\n"},
      // A media range names no type to send.
      {"appendNote",
       "    headers: withoutContentType({ ...COMMON_HEADERS, ...headerParameters }),\n"
       "    body: body as BodyInit,\n"},
  };
  // The module is generated once for all body cases.
  std::string const actions = actionsOf("requests.yaml");
  for (BodyCase const& bodyCase : kCases) {
    // The trace names the function in any failure message, since all cases share one loop.
    SCOPED_TRACE(bodyCase.function);
    std::string const function = functionText(actions, bodyCase.function);
    // Every body-sending function takes body before extraParams and documents it in its JSDoc.
    EXPECT_THAT(function, HasSubstr("body: unknown, extraParams?: ExtraCallParams) {\n"));
    EXPECT_THAT(function, HasSubstr(" * @param body\n"));
    // The members must be followed directly by the literal's closing line, so the body is the
    // request's last member.
    EXPECT_THAT(function, HasSubstr(bodyCase.members + std::string("  };\n")));
  }
}

// Captures what the plugin prints while it generates from this fixture.
TEST(ActionFunc, GetAndHeadDeclaringABodySendNoneAndAreNamed) {
  ClientRun run(test::fixture("requests.yaml"));
  ::testing::internal::CaptureStdout();
  run.run();
  std::string const output = ::testing::internal::GetCapturedStdout();
  // The whole output is compared: one warning per offending operation, in operation order, then a
  // summary with the plural count and verb.
  EXPECT_EQ(
      output,
      "\x1b[33m91:7  Warning Operation get '/items/{id}' declares a request body, which fetch "
      "cannot send with GET: its function sends none\n\x1b[0m"
      "\x1b[33m113:7 Warning Operation head '/items/{id}' declares a request body, which "
      "fetch cannot send with HEAD: its function sends none\n\x1b[0m"
      "\x1b[33mWarning 2 GET or HEAD operations with a request body send no body\n"
      "\x1b[0m");
  // Both functions come from operations that declared a body with GET or HEAD.
  for (char const* name : {"JSON_", "encodeURIComponent_"}) {
    SCOPED_TRACE(name);
    std::string const function = functionText(run.file("actions.ts"), name);
    EXPECT_THAT(function, HasSubstr("(params: Record<string, unknown>, extraParams?: "
                                    "ExtraCallParams) {\n"));
    // Not even the JSDoc may mention a body, so no argument, member or parameter note for it is
    // left.
    EXPECT_THAT(function, Not(HasSubstr("body")));
  }
}

// Fetch in a browser cannot set them, so none is sent; each operation that has some is named once,
// with all of them, its own and its path's.
TEST(ActionFunc, CookieParametersAreNamedOncePerOperation) {
  // Captures the warnings printed while generating from the parameter_kinds fixture.
  ClientRun run(test::fixture("parameter_kinds.yaml"));
  ::testing::internal::CaptureStdout();
  run.run();
  std::string const output = ::testing::internal::GetCapturedStdout();
  // The path-level cookie counts as the operation's own, so this operation is named even though it
  // declares no cookie itself.
  EXPECT_THAT(output, HasSubstr("16:7 Warning Operation get '/b/{id}' has cookie parameter "
                                "'session', which fetch in a browser cannot set: its function "
                                "sends none\n"));
  EXPECT_THAT(output, HasSubstr("20:7 Warning Operation delete '/b/{id}' has cookie parameters "
                                "'lang', 'session', which fetch in a browser cannot set: its "
                                "function sends none\n"));
  EXPECT_THAT(output,
              HasSubstr("\x1b[33mWarning 2 operations with cookie parameters send none of them\n"));
  // Exactly three lines means two warnings and one summary, so no operation is named twice.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3);
  // The function's text contains no "lang" at all: the cookie is neither read nor sent.
  EXPECT_THAT(functionText(run.file("actions.ts"), "twoCookies"), Not(HasSubstr("lang")));
}

// The same replacement bytes must appear in the summary comment, the URL literal, and the query
// name and its key.
TEST(ActionFunc, LoneSurrogatesBecomeReplacementCharacters) {
  std::string const actions = actionsOf("lone_surrogates.json");
  EXPECT_THAT(actions, HasSubstr(" * Say \xef\xbf\xbd\n"));
  EXPECT_THAT(actions, HasSubstr("makeUrl(\"/a\xef\xbf\xbd\")"));
  EXPECT_THAT(
      actions,
      HasSubstr("addQueryParam(url, \"q\xef\xbf\xbd\", ownParam(params, \"q\xef\xbf\xbd\"))"));
  // The checked byte sequence must occur nowhere in the generated module.
  EXPECT_THAT(actions, Not(HasSubstr("\xed\xa0\x80")));
}

}  // namespace
}  // namespace corvane::openapi_generator::client_fetch
