// Runs "corvane format" on small files in a fresh folder and checks what a user sees: the files
// written (or left alone), the printed error and the exit status.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/test_support/test_support.h"

namespace {

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Binary mode writes the bytes exactly as given, with no newline translation. The default open
// mode truncates, so rewriting a name replaces its whole content.
void writeText(fs::path const& path, std::string const& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// Reads the whole file through its stream buffer, in binary mode, so tests can compare exact
// bytes. A file that cannot be opened yields an empty string rather than an error.
std::string readText(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// The keys of the object at `pointer` in the order the file writes them.
std::vector<std::string> keysAt(fs::path const& path, std::string const& pointer) {
  // The pointer follows JSON Pointer syntax: "" is the root, and "~1" stands for "/". So
  // "/paths/~1zoo/get" reaches the "get" member of the key "/zoo".
  auto const document = corvane::jv::readFile(path);
  corvane::jv::JV const* node = document->findNode(pointer);
  // A single marker entry in place of the keys makes ElementsAre fail with the missing pointer in
  // its message. Dereferencing the null node would crash instead.
  if (node == nullptr) return {"<no node at " + pointer + ">"};
  return document->propOrder(node).toVector();
}

// Fixture for the format command. Each test works in the folder that SetUp records, and every
// helper below resolves plain names against that folder.
class FormatCommandTest : public ::testing::Test {
 protected:
  // Runs before each test, so every helper sees the folder of the current test.
  void SetUp() override { dir_ = corvane::test_support::testFolder(); }

  // Runs in the test's folder, so relative names in messages are as given.
  RunResult run(std::string const& arguments) const { return runCli("format " + arguments, dir_); }

  // All file helpers build their paths here, so names in tests stay relative to the test folder.
  fs::path file(std::string const& name) const { return dir_ / name; }
  void write(std::string const& name, std::string const& text) const {
    writeText(file(name), text);
  }
  std::string read(std::string const& name) const { return readText(file(name)); }
  bool exists(std::string const& name) const { return fs::exists(file(name)); }

  // The files of the folder, the trace file left out.
  std::vector<std::string> files() const {
    // The run also leaves a trace file in the folder, and it is dropped so listings show only what
    // the test and the command wrote.
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (name != ".corvane.telemetry") names.push_back(name);
    }
    // directory_iterator has no fixed order, so the names are sorted byte-wise for ElementsAre.
    // Upper case sorts first: "API.JSON" < "API.yaml" < "api.json", because 'A' (0x41) comes
    // before 'a' (0x61).
    std::sort(names.begin(), names.end());
    return names;
  }

  // Set in SetUp and then only read.
  fs::path dir_;
};

// Source document whose keys are out of the recommended order at the root, in info, in the
// operation, in responses and in the schema. The trailing newline is part of what later tests
// compare byte for byte.
constexpr char const* kApi = R"({
  "x-internal": true,
  "paths": {
    "/zoo": {
      "get": {
        "responses": {
          "default": {"description": "error"},
          "404": {"description": "missing"},
          "200": {"description": "ok"}
        },
        "operationId": "zoo"
      }
    },
    "/apes": {}
  },
  "info": {"version": "1.0", "x-logo": "logo.png", "title": "Zoo", "description": "Animals"},
  "openapi": "3.1.0",
  "components": {
    "schemas": {
      "Pet": {
        "properties": {"name": {"type": "string", "title": "Name", "description": "d"}},
        "type": "object",
        "title": "Pet"
      }
    }
  }
}
)";

// Extends the recommended ordering. The empty "openapi" member is still needed, because the
// OpenapiSectionMissing case shows that leaving it out is an error.
constexpr char const* kRecommendedConfig =
    "version: '1.0'\n"
    "commands:\n"
    "  format:\n"
    "    extends: [recommended]\n"
    "    openapi: {}\n";

// With a configuration, the JSON input is rewritten in place as JSON, and no file is added beside
// it.
TEST_F(FormatCommandTest, RecommendedOrderRewritesInPlace) {
  write("api.json", kApi);
  write("config.yaml", kRecommendedConfig);
  RunResult const result = run("--config config.yaml api.json");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(files(), ElementsAre("api.json", "config.yaml"));
  fs::path const api = file("api.json");
  // Known root members move into the recommended order, and the extension member "x-internal" goes
  // after them.
  EXPECT_THAT(keysAt(api, ""), ElementsAre("openapi", "info", "paths", "components", "x-internal"));
  EXPECT_THAT(keysAt(api, "/info"), ElementsAre("title", "description", "version", "x-logo"));
  EXPECT_THAT(keysAt(api, "/paths/~1zoo/get"), ElementsAre("operationId", "responses"));
  // Response codes come out numeric first, then "default": here "200", "404", "default".
  EXPECT_THAT(keysAt(api, "/paths/~1zoo/get/responses"), ElementsAre("200", "404", "default"));
  // The keys of "paths" are not reordered: "/zoo" stays ahead of "/apes" as in the source.
  EXPECT_THAT(keysAt(api, "/paths"), ElementsAre("/zoo", "/apes"));
  EXPECT_THAT(keysAt(api, "/components/schemas/Pet"), ElementsAre("title", "type", "properties"));
  // A schema nested in another is not classified and keeps its source order.
  EXPECT_THAT(keysAt(api, "/components/schemas/Pet/properties/name"),
              ElementsAre("type", "title", "description"));
  // Checks the written layout itself, not only the key order: two-space indent and "openapi"
  // first.
  EXPECT_THAT(read("api.json"),
              ::testing::StartsWith("{\n  \"openapi\": \"3.1.0\",\n  \"info\": {\n"
                                    "    \"title\": \"Zoo\",\n"));
}

// Without a configuration, each JSON input gets a YAML copy beside it, and the JSON input stays
// byte for byte as it was.
TEST_F(FormatCommandTest, WithoutConfigJsonBecomesYamlBesideTheUntouchedInput) {
  write("api.json", kApi);
  // An upper-case extension still counts as JSON. Its output is "API.yaml": the base name is kept
  // and the extension is replaced by a lower-case one.
  write("API.JSON", "{\"b\": 1, \"a\": [true, null]}");
  // Only the last extension is replaced, so "pet.store.json" becomes "pet.store.yaml".
  write("pet.store.json", "{}");
  RunResult const result = run("api.json API.JSON pet.store.json");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(files(), ElementsAre("API.JSON", "API.yaml", "api.json", "api.yaml", "pet.store.json",
                                   "pet.store.yaml"));
  EXPECT_EQ(read("api.json"), kApi);
  // Block style: sequence items sit at the same indent as their key ("a:" then "- true").
  EXPECT_EQ(read("API.yaml"), "b: 1\na:\n- true\n- null\n");
  // Without a configuration every object keeps its source order.
  EXPECT_THAT(keysAt(file("api.yaml"), ""),
              ElementsAre("x-internal", "paths", "info", "openapi", "components"));
}

// A ".yml" input stays YAML under its own name. Flow collections become block style and extra
// spaces are dropped. The nested list sits at its key's indent, two spaces in: "  x:" then "  -
// 1".
TEST_F(FormatCommandTest, YamlInputsAreRewrittenInPlaceWithoutConfig) {
  write("api.yml", "b:   1\na: {x: [1,   2]}\n");
  EXPECT_EQ(run("api.yml").status, 0);
  EXPECT_THAT(files(), ElementsAre("api.yml"));
  EXPECT_EQ(read("api.yml"), "b: 1\na:\n  x:\n  - 1\n  - 2\n");
}

// Whether output is JSON or YAML comes from the configuration's "format", and without one, from
// the input's own format.
TEST_F(FormatCommandTest, ConfigurationDecidesTheOutputFormat) {
  write("api.yaml", "openapi: 3.0.3\n");
  write("api.json", "{\"openapi\":\"3.0.3\"}");
  write("nosection.yaml", "version: '1.0'\n");
  write("tojson.yaml", "version: '1.0'\ncommands:\n  format:\n    openapi:\n      format: json\n");
  // No "commands/format": every file keeps its format and is rewritten in place.
  EXPECT_EQ(run("--config nosection.yaml api.json").status, 0);
  EXPECT_EQ(read("api.json"), "{\n  \"openapi\": \"3.0.3\"\n}\n");
  // Marks the JSON file so the next check can only pass if the run regenerated it from api.yaml.
  write("api.json", "stale");
  // The configuration asks for JSON, so the YAML input produces api.json and is itself left
  // untouched.
  EXPECT_EQ(run("--config tojson.yaml api.yaml").status, 0);
  EXPECT_EQ(read("api.json"), "{\n  \"openapi\": \"3.0.3\"\n}\n");
  EXPECT_EQ(read("api.yaml"), "openapi: 3.0.3\n");
  // "--config" without a value: the default configuration, YAML.
  EXPECT_EQ(run("api.json --config").status, 0);
  EXPECT_EQ(read("api.yaml"), "openapi: 3.0.3\n");
}

TEST_F(FormatCommandTest, OutputOptionWritesTheNamedFileOnly) {
  write("a.yaml", "openapi: 3.0.3\ninfo: {title: A}\n");
  write("tojson.yaml", "version: '1.0'\ncommands:\n  format:\n    openapi:\n      format: yaml\n");
  // The output is empty on success.
  RunResult const result = run("--config tojson.yaml --output out.json a.yaml");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(read("out.json"),
            "{\n  \"openapi\": \"3.0.3\",\n  \"info\": {\n    \"title\": \"A\"\n  }\n}\n");
  EXPECT_EQ(read("a.yaml"), "openapi: 3.0.3\ninfo: {title: A}\n");
  // The output may name the input: it is read whole before it is replaced.
  EXPECT_EQ(run("--output a.yaml a.yaml").status, 0);
  EXPECT_EQ(read("a.yaml"), "openapi: 3.0.3\ninfo:\n  title: A\n");
}

struct FailureCase {
  char const* name;
  // Each body line is indented to sit under "format:" in that header.
  char const* config;  // written to config.yaml when not null
  char const* arguments;
  char const* output;
};

constexpr FailureCase kFailures[] = {
    {"OutputWithTwoInputs", nullptr, "--output out.json a.yaml b.yaml",
     "Only one input file is allowed when using --output.\n"},
    {"OutputWithUnknownExtension", nullptr, "--output out.txt a.yaml",
     "Unknown file format: out.txt (--output takes a file name ending in .json, .yaml or .yml)\n"},
    {"OutputExtensionCheckedBeforeTheInputIsRead", nullptr, "--output out.txt missing.yaml",
     "Unknown file format: out.txt (--output takes a file name ending in .json, .yaml or .yml)\n"},
    {"OutputIntoMissingFolder", nullptr, "--output nowhere/out.json a.yaml",
     "Failed to open file for writing: nowhere/out.json (No such file or directory)\n"},
    {"OutputIsAFolder", nullptr, "--output folder.json a.yaml",
     "Failed to open file for writing: folder.json (Is a directory)\n"},
    {"OutputIsNoRegularFile", nullptr, "--output pipe.json a.yaml",
     "Failed to open file for writing: pipe.json (not a regular file)\n"},
    {"OutputLinksToNothing", nullptr, "--output dangling.json a.yaml",
     "Failed to open file for writing: dangling.json (a symbolic link to a missing target)\n"},
    {"OutputIsALoopOfLinks", nullptr, "--output loop.txt a.yaml",
     "Unknown file format: loop.txt (--output takes a file name ending in .json, .yaml or .yml)\n"},
    {"MissingInput", nullptr, "missing.yaml", "Cannot open file: missing.yaml\n"},
    {"MalformedInput", nullptr, "broken.json",
     "JSON parse error: broken.json:1:7: unexpected end of text, expected a value\n"},
    {"InputIsAFolder", nullptr, "folder.json",
     "Cannot open file: folder.json (it is a directory)\n"},
    {"EmptyYamlInput", nullptr, "empty.yaml", "No document found in file: empty.yaml\n"},
    // Errors of the format section name the file, the line and the value, or the section when
    // the error names no value.
    {"FormatInCapitals", "    openapi:\n      format: YAML\n", "--config config.yaml a.yaml",
     "Error reading configuration file config.yaml (line 4) at /commands/format: Unknown file "
     "format: YAML\n"},
    {"IndentFraction", "    openapi:\n      indent: 2.5\n", "--config config.yaml a.yaml",
     "Error reading configuration file config.yaml (line 4) at /commands/format: Cannot cast "
     "double to long\n"},
    {"IndentHuge", "    openapi:\n      indent: 1000000000\n", "--config config.yaml a.yaml",
     "Error reading configuration file config.yaml (line 5) at /commands/format/openapi/indent: "
     "Invalid indent size\n"},
    {"FixedIsNoShortcut", "    openapi:\n      property_order:\n        default: fixed\n",
     "--config config.yaml a.yaml",
     "Error reading configuration file config.yaml (line 6) at "
     "/commands/format/openapi/property_order/default: Unsupported order shortcut: fixed\n"},
    {"OpenapiSectionMissing", "    extends: [recommended]\n", "--config config.yaml a.yaml",
     "Error reading configuration file config.yaml (line 4) at /commands/format: Required "
     "property 'openapi' is missing.\n"},
};

// Combines the folder fixture with one FailureCase per instance.
class FormatFailureTest : public FormatCommandTest,
                          public ::testing::WithParamInterface<FailureCase> {};

// Every row gets the same folder of inputs and odd targets, so rows differ only in their
// arguments. Each must fail with status 1 and change no file.
TEST_P(FormatFailureTest, PrintsTheErrorAndWritesNothing) {
  constexpr char const* kInput = "openapi: 3.0.3\ninfo: {title: A}\n";
  write("a.yaml", kInput);
  write("b.yaml", kInput);
  write("broken.json", "{\"a\": ");
  write("empty.yaml", "");
  // A directory named like a JSON file, for the InputIsAFolder and OutputIsAFolder rows.
  fs::create_directory(file("folder.json"));
  // A named pipe serves as an output that exists but is not a regular file. ASSERT stops the test
  // if the system refuses to create it.
  ASSERT_EQ(::mkfifo(file("pipe.json").c_str(), 0644), 0);
  // The link target does not exist. Writing through the link would make "missing.json" appear in
  // the listing compared below.
  fs::create_symlink("missing.json", file("dangling.json"));
  // A link to itself, so resolving it never ends.
  fs::create_symlink("loop.txt", file("loop.txt"));
  if (GetParam().config != nullptr) {
    write("config.yaml", std::string("version: '1.0'\ncommands:\n  format:\n") + GetParam().config);
  }
  // The listing before the run. Comparing it afterwards catches any file the failing command
  // created, such as out.json or a target behind a link.
  std::vector<std::string> const before = files();
  RunResult const result = run(GetParam().arguments);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(read("a.yaml"), kInput);
  EXPECT_EQ(read("b.yaml"), kInput);
}

// Test names come from the name field, which holds only letters, as gtest names require.
INSTANTIATE_TEST_SUITE_P(CommandLines, FormatFailureTest, ::testing::ValuesIn(kFailures),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Inputs are handled in the order given. a.yaml is formatted before b.txt's unknown extension
// stops the run with status 1, and c.yaml keeps its extra spaces.
TEST_F(FormatCommandTest, FilesBeforeAFailureStayWrittenAndLaterOnesUntouched) {
  write("a.yaml", "a:   1\n");
  write("b.txt", "b: 1\n");
  write("c.yaml", "c:   1\n");
  RunResult const result = run("a.yaml b.txt c.yaml");
  EXPECT_EQ(result.output, "Unsupported file format: b.txt\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(read("a.yaml"), "a: 1\n");
  EXPECT_EQ(read("c.yaml"), "c:   1\n");
}

// Deeper than the JSON writer goes: it refuses the document part-way, and the message says which
// file, how deep and how deep it may be.
TEST_F(FormatCommandTest, RefusedDocumentLeavesTheTargetAsItWas) {
  // The value of "b" is 200 nested arrays inside the root object, so the document is 201 levels
  // deep. That is over the writer's limit of 127.
  write("a.yaml", "a: 1\nb: " + std::string(200, '[') + std::string(200, ']') + "\n");
  // Prior content that the refused write must leave intact, neither truncated nor partly written.
  write("out.json", "previous content");
  RunResult const result = run("--output out.json a.yaml");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output,
            "Cannot write out.json as JSON: the document nests objects and arrays 201 levels deep, "
            "and the JSON writer allows at most 127\n");
  EXPECT_EQ(read("out.json"), "previous content");
  // No temporary or partial file is left beside the target.
  EXPECT_THAT(files(), ElementsAre("a.yaml", "out.json"));
}

fs::path sharedDocumentsDir() { return corvane::test_support::testDataDir() / "openapi"; }

// The OAI examples and the real-world documents, relative to the shared openapi folder.
std::vector<std::string> formattedDocuments() {
  std::vector<std::string> documents;
  // Each folder name is copied into a string so it can be joined with each relative document path.
  for (std::string const folder : {"examples", "real-world"}) {
    for (std::string const& document :
         corvane::test_support::documentsBelow(sharedDocumentsDir() / folder)) {
      // Entries keep the folder prefix, so a test name shows where the document came from.
      documents.push_back(folder + "/" + document);
    }
  }
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
  return documents;
}

class SharedDocumentFormatTest : public FormatCommandTest,
                                 public ::testing::WithParamInterface<std::string> {
 protected:
  // Formats a copy of `source` under the recommended order with `settings` (the "openapi" section's
  // members), then formats what was written again: the second time must give the same bytes, and
  // both must hold the value of the source.
  void expectIdempotentFormatting(fs::path const& source, std::string const& settings,
                                  std::string const& extension) {
    // Failures report which settings were in force, since each document is checked twice.
    SCOPED_TRACE(settings);
    // Overwritten on every call, so each pass sees only its own settings.
    write("config.yaml",
          "version: '1.0'\ncommands:\n  format:\n    extends: [recommended]\n"
          "    openapi:\n" +
              settings);
    // The copy takes the shared document's read-only mode, which the command would refuse.
    std::string const copy = "copy" + source.extension().string();
    // copy_file refuses an existing target by default, and an earlier call may have left the copy
    // behind.
    fs::remove(file(copy));
    fs::copy_file(source, file(copy));
    // Only the owner-write bit is added. The other permission bits stay as copied.
    fs::permissions(file(copy), fs::perms::owner_write, fs::perm_options::add);
    // A document of the other format is written beside its source, under the format's extension.
    bool const sameFormat = (source.extension() == ".json") == (extension == ".json");
    std::string const output = sameFormat ? copy : "copy" + extension;

    // The first run reformats the copy. The second run reads that output back, so a stable format
    // gives identical bytes.
    RunResult const first = run("--config config.yaml " + copy);
    ASSERT_EQ(first.status, 0) << first.output;
    std::string const formatted = read(output);
    RunResult const second = run("--config config.yaml " + output);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(read(output), formatted);
    // The formatted file must parse to the same value as the untouched shared source, not just to
    // something parseable.
    EXPECT_TRUE(
        corvane::jv::readFile(source)->root()->equal(corvane::jv::readFile(file(output))->root()));
    // Removing the output lets the next call start without a stale target.
    fs::remove(file(output));
  }
};

TEST_P(SharedDocumentFormatTest, FormattingIsIdempotentAndKeepsTheValue) {
  // An empty parameter is the marker from formattedDocuments: the shared data was not found.
  if (GetParam().empty()) {
    GTEST_SKIP() << "test data not found: " << sharedDocumentsDir() << " (set CORVANE_TESTDATA)";
  }
  fs::path const source = sharedDocumentsDir() / GetParam();
  // One YAML pass, then one JSON pass with a four-space indent, so each document is checked in
  // both formats.
  expectIdempotentFormatting(source, "      format: yaml\n", ".yaml");
  expectIdempotentFormatting(source, "      format: json\n      indent: 4\n", ".json");
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, SharedDocumentFormatTest,
                         ::testing::ValuesIn(formattedDocuments()), [](auto const& paramInfo) {
                           // The marker entry gets a fixed name, because an empty string is not a
                           // valid test name.
                           return paramInfo.param.empty()
                                      ? std::string("absent")
                                      : corvane::test_support::testNameOf(paramInfo.param);
                         });

}  // namespace
