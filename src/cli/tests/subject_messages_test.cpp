// Messages that name their subject: the configuration file, line and value a refusal is about,
// the operation and schema of a sample that cannot be made, the operation of a Spring warning, the
// form of version a bump takes, the output names `format` and `i18n` refuse, and a text of the
// document quoted whole. Each runs the program on small files of its own in the test's folder and
// pins what the user reads.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/test_support/program_run.h"
#include "schema_chain.h"

namespace {

using corvane::cli_test::fixture;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using corvane::cli_test::schemaChain;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

// A name ending in "/" is made as a folder.
using FilesToWrite = std::vector<std::pair<std::string, std::string>>;

enum class Match { Whole, Fragments };

struct MessageCase {
  char const* name;
  FilesToWrite files;
  std::string arguments;
  int status;
  Match match;
  // The whole output, or fragments each of which it must hold.
  std::vector<std::string> output;
};

constexpr char const* kPetsWithoutPaths =
    "openapi: 3.0.3\ninfo: {title: Pets, version: 1.0.0}\npaths: {}\n";

// Cut short in the middle of a response: a word where the response object belongs.
constexpr char const* kCutResponse =
    "openapi: 3.0.3\ninfo: {title: Pets, version: 1.0.0}\npaths:\n  /pets:\n    get:\n"
    "      responses:\n        default: descriptio\n";
std::string const kCutResponseRefused =
    "Invalid OpenAPI document a.yaml:\nAn object value is expected for 'default'. at (7, 9)\n\n";

std::pair<std::string, std::string> const kGatewayFormat = {
    "config.yaml",
    "version: \"1.0\"\nopenapi:\n  custom_formats:\n    - {name: stream, type: gateway}\n"};
std::string const kGatewayRefused =
    "Error reading configuration file config.yaml (line 4) at /openapi/custom_formats/0/type: "
    "Invalid schema type: gateway\n";

// config.yaml with `section` as the command's section.
std::pair<std::string, std::string> configFor(std::string const& command,
                                              std::string const& section) {
  return {"config.yaml", "version: \"1.0\"\ncommands:\n  " + command + ":\n" + section};
}

std::string const kDeepChainStopped =
    "deep.yaml: Schema /components/schemas/S1001 is nested more than 1000 levels deep, references "
    "counted at (1015, 12)\n";

std::string const kSampleSchema =
    "schema /paths/~1pets/post/requestBody/content/application~1json/schema)";
std::string const kRefusedRequest =
    "No sample value satisfies the schema (POST /pets, " + kSampleSchema;

// Component schemas S0 ... S<links> in YAML, each an array of the next, the last a string; the
// one operation responds with S0. S<k> is on line 15 + k.
std::string itemsChain(int links) {
  std::string text =
      "openapi: 3.0.3\ninfo: {title: t, version: '1'}\npaths:\n  /a:\n    get:\n"
      "      operationId: getA\n      responses:\n        '200':\n          description: ok\n"
      "          content:\n            application/json:\n"
      "              schema: {$ref: '#/components/schemas/S0'}\ncomponents:\n  schemas:\n";
  for (int i = 0; i < links; ++i) {
    text += "    S" + std::to_string(i) + ": {type: array, items: {$ref: '#/components/schemas/S" +
            std::to_string(i + 1) + "'}}\n";
  }
  return text + "    S" + std::to_string(links) + ": {type: string}\n";
}

std::vector<MessageCase> const kMessageCases = {
    // Rule configuration under lint: the rule's entry is named, on its line.
    {"LintUnknownRuleInJson",
     {{"a.yaml", kPetsWithoutPaths},
      {"config.json",
       "{\n  \"version\": \"1.0\",\n  \"commands\": {\n    \"lint\": {\n      \"rules\": {\n"
       "        \"no-such-rule\": \"error\"\n      }\n    }\n  }\n}\n"}},
     "lint --config config.json a.yaml",
     1,
     Match::Whole,
     {"Cannot load rule: Rule not found: no-such-rule\n"
      "Error reading configuration file config.json (line 6) at "
      "/commands/lint/rules/no-such-rule: Invalid rule configuration\n"}},
    {"LintRuleOptionsRefused",
     {{"a.yaml", kPetsWithoutPaths},
      configFor("lint",
                "    extends: [recommended]\n    rules:\n      paths-sorted: error\n"
                "      parameter-naming: [warning, nonsense]\n")},
     "lint --config config.yaml a.yaml",
     1,
     Match::Whole,
     {"Cannot load rule: Unknown naming convention: nonsense\n"
      "Error reading configuration file config.yaml (line 7) at "
      "/commands/lint/rules/parameter-naming: Unknown naming convention: nonsense\n"}},
    {"LintRulesNotAnObject",
     {{"a.yaml", kPetsWithoutPaths}, configFor("lint", "    rules: [paths-sorted]\n")},
     "lint --config config.yaml a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.yaml (line 4) at /commands/lint: An object value "
      "is expected for 'rules'.\n"}},
    {"UnsupportedVersion",
     {{"a.yaml", kPetsWithoutPaths}, {"config.json", "{\"version\": \"2.0\"}\n"}},
     "lint --config config.json a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.json (line 1): Unsupported configuration version: "
      "'2.0'.\n"}},
    // The custom formats of the "openapi" section, read by every command that takes --config.
    {"CustomFormatWithoutType",
     {{"a.yaml", kPetsWithoutPaths},
      {"config.yaml", "version: \"1.0\"\nopenapi:\n  custom_formats:\n    - {name: unix-time}\n"}},
     "diff --config config.yaml a.yaml a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.yaml (line 4) at /openapi/custom_formats/0: "
      "Required property 'type' is missing.\n"}},
    // An unknown type: the file, the line and the value, in the same words for every command.
    {"LintCustomFormatOfUnknownType",
     {{"a.yaml", kPetsWithoutPaths}, kGatewayFormat},
     "lint --config config.yaml a.yaml",
     1,
     Match::Whole,
     {kGatewayRefused}},
    {"GenerateCustomFormatOfUnknownType",
     {{"a.yaml", kPetsWithoutPaths}, kGatewayFormat},
     "generate server express -c config.yaml -o out a.yaml",
     1,
     Match::Whole,
     {kGatewayRefused}},
    // Rule configuration under diff: the section, the rule and the part of the rule.
    {"DiffInvalidOption",
     {{"a.yaml", kPetsWithoutPaths},
      configFor("diff",
                "    extends: [recommended]\n    rules:\n      parameter:\n"
                "        style: {add: nonsense}\n")},
     "diff --config config.yaml a.yaml a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.yaml (line 7) at "
      "/commands/diff/rules/parameter/style/add: Invalid option\n"}},
    {"DiffConditionWithoutElse",
     {{"a.yaml", kPetsWithoutPaths},
      configFor("diff",
                "    rules:\n      operation:\n        deprecated:\n"
                "          modify: {if: true, then: breaking}\n")},
     "diff --config config.yaml a.yaml a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.yaml (line 7) at "
      "/commands/diff/rules/operation/deprecated/modify: Required property 'else' is missing.\n"}},
    {"DiffSectionNotAnObject",
     {{"a.yaml", kPetsWithoutPaths}, configFor("diff", "    [recommended]\n")},
     "diff --config config.yaml a.yaml a.yaml",
     1,
     Match::Whole,
     {"Error reading configuration file config.yaml (line 4): An object is expected for "
      "'diff'\n"}},
    // The version bump states the form it takes, without the version library's own line: this one
    // fails only for its leading zero.
    {"VersionWithLeadingZero",
     {{"before.yaml", "openapi: 3.0.3\ninfo: {title: Pets, version: 2023.08.31}\npaths: {}\n"},
      {"after.yaml", "openapi: 3.0.3\ninfo: {title: Dogs, version: 2023.9.1}\npaths: {}\n"}},
     "diff --update-version before.yaml after.yaml",
     1,
     Match::Whole,
     {"before.yaml: info.version is \"2023.08.31\"; expected major.minor.patch, three whole "
      "numbers without leading zeros (each below 2^64), optionally followed by -alpha, -beta or "
      "-rc (with an optional .N) and by +build metadata (such as 1.2.3 or 2.0.0-rc.1)\n"}},
    // A comparison that goes past the nesting limit through references: the file of the schema
    // it stopped at (the destination's, unless only the source goes on), the schema, its place.
    {"DiffNestedTooDeepInTheDestination",
     {{"short.yaml", schemaChain(3)}, {"deep.yaml", schemaChain(1001)}},
     "diff short.yaml deep.yaml",
     1,
     Match::Whole,
     {kDeepChainStopped}},
    {"DiffNestedTooDeepInTheSource",
     {{"short.yaml", schemaChain(3)}, {"deep.yaml", schemaChain(1001)}},
     "diff deep.yaml short.yaml",
     1,
     Match::Whole,
     {kDeepChainStopped}},
    // A value of the wrong kind in the document: the member, the kind expected and the place (a
    // YAML scalar has none of its own: the mapping holding it gives it), in every command.
    {"LintWrongKind",
     {{"a.yaml", kCutResponse}},
     "lint a.yaml",
     1,
     Match::Whole,
     {kCutResponseRefused}},
    {"GenerateWrongKind",
     {{"a.yaml", kCutResponse}},
     "generate server express -o out a.yaml",
     1,
     Match::Whole,
     {kCutResponseRefused}},
    // A text of the document is quoted whole, a control character in it escaped, with its place:
    // a reference (JSON) and a parameter location (YAML) holding a NUL.
    {"LintReferenceHoldingNul",
     {{"a.json",
       "{\"openapi\": \"3.0.3\", \"info\": {\"title\": \"t\", \"version\": \"1\"},\n"
       " \"paths\": {\"/q\": {\"$ref\": \"#/components/schemas/a\\u0000b\"}}}\n"}},
     "lint a.json",
     1,
     Match::Whole,
     {"Invalid OpenAPI document a.json:\n"
      "Unresolved reference: #/components/schemas/a\\u0000b at (2, 18)\n\n"}},
    {"LintParameterLocationHoldingNul",
     {{"a.yaml",
       "openapi: 3.0.3\ninfo: {title: t, version: \"1\"}\npaths:\n  /q:\n    get:\n"
       "      parameters: [{name: q, in: \"qu\\0ery\"}]\n"
       "      responses: {\"200\": {description: ok}}\n"}},
     "lint a.yaml",
     1,
     Match::Whole,
     {"Invalid OpenAPI document a.yaml:\nInvalid parameter location: qu\\u0000ery at (6, 7)\n\n"}},
    // Output names: what each option takes, and a name promising another format is refused.
    {"FormatOutputIsAFolder",
     {{"a.yaml", kPetsWithoutPaths}, {"od/", ""}},
     "format --output od a.yaml",
     1,
     Match::Whole,
     {"Unknown file format: od (--output names a folder; it takes a file name ending in .json, "
      ".yaml or .yml)\n"}},
    {"FormatOutputWithoutFormatExtension",
     {{"a.yaml", kPetsWithoutPaths}},
     "format --output out.txt a.yaml",
     1,
     Match::Whole,
     {"Unknown file format: out.txt (--output takes a file name ending in .json, .yaml or "
      ".yml)\n"}},
    {"FormatHelpSaysWhatOutputTakes",
     {},
     "format --help",
     0,
     Match::Fragments,
     {"  --output       Path to the output file, written as JSON or YAML as its extension says "
      "(.json, .yaml or .yml); takes one input file. \n"}},
    {"I18nOutputNamedYaml",
     {{"a.yaml", kPetsWithoutPaths}},
     "i18n --output store.yaml a.yaml",
     1,
     Match::Whole,
     {"Output file store.yaml names YAML, but i18n writes JSON: give --output a name ending in "
      ".json\n"}},
    {"I18nOutputNamedYmlInCapitals",
     {{"a.yaml", kPetsWithoutPaths}},
     "i18n --output STORE.YML a.yaml",
     1,
     Match::Whole,
     {"Output file STORE.YML names YAML, but i18n writes JSON: give --output a name ending in "
      ".json\n"}},
    // Samples of the documentation site: the operation and the schema the sample was made for.
    {"SiteSamplesThatCannotBeMade",
     {},
     "generate doc html -o site " + fixture("messages", "unsatisfiable_samples.yaml"),
     0,
     Match::Whole,
     {"Cannot generate cURL request example: " + kRefusedRequest + "\n" +
      "Cannot generate JavaScript request example: " + kRefusedRequest + "\n" +
      "Cannot generate response example: No sample value satisfies the schema (POST /pets, "
      "response 200, schema /paths/~1pets/post/responses/200/content/application~1json/schema)"
      "\n"}},
    {"SiteSampleEndsTheRunWhenAskedTo",
     {{"config.yaml",
       "version: \"1.0\"\ncommands:\n  generate:\n    doc_html:\n"
       "      fail_on_generator_error: true\n"}},
     "generate doc html -c config.yaml -o site " +
         fixture("messages", "unsatisfiable_samples.yaml"),
     1,
     Match::Whole,
     {kRefusedRequest + "\n"}},
    // Spring's skips: the operation whose body or schema is skipped.
    {"SpringWarningsNameTheOperation",
     {},
     "generate server spring -c " + fixture("generate", "spring_config.yaml") + " -o server " +
         fixture("messages", "spring_skips.yaml"),
     0,
     Match::Fragments,
     {"Warning Request body has no application/json media type, skipping (PUT /pets)\n",
      "Warning Schemas with non-object type are not currently supported (",
      "). Falling back to Object (GET /pets)\n"}},
    // Past the nesting limit: the schema one level deeper, its place, and nothing written.
    {"SpringStopsPastTheNestingLimit",
     {{"a.yaml", itemsChain(1001)}},
     "generate server spring -c " + fixture("generate", "spring_config.yaml") + " -o server a.yaml",
     1,
     Match::Whole,
     {"a.yaml: Schema /components/schemas/S1001 is nested more than 1000 levels deep, references "
      "counted at (1016, 12)\n"}},
    // A count that sums up the warnings before it has no place: no position, not "-1:-1".
    {"ExpressCountHasNoPosition",
     {{"a.yaml",
       "openapi: 3.0.3\ninfo: {title: Pets, version: 1.0.0}\npaths:\n  /pets:\n    get:\n"
       "      responses: {'200': {description: ok}}\n"}},
     "generate server express -o out a.yaml",
     0,
     Match::Fragments,
     {"\x1b[33mWarning 1 operation without a declared tag got no route\n"}},
};

class SubjectMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SubjectMessageTest, NamesItsSubject) {
  fs::path const dir = corvane::test_support::testFolder();
  for (auto const& [name, text] : GetParam().files) {
    if (name.back() == '/') {
      fs::create_directory(dir / name);
    } else {
      std::ofstream(dir / name, std::ios::binary) << text;
    }
  }
  RunResult const result = runCli(GetParam().arguments, dir);
  EXPECT_EQ(result.status, GetParam().status) << result.output;
  if (GetParam().match == Match::Whole) {
    ASSERT_EQ(GetParam().output.size(), 1u);
    EXPECT_EQ(result.output, GetParam().output.front());
    return;
  }
  for (std::string const& fragment : GetParam().output) {
    EXPECT_THAT(result.output, HasSubstr(fragment));
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, SubjectMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
