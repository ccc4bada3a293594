// Runs "corvane format" on small files in a fresh folder and checks what a user sees: the files
// written (or left alone), the printed error and the exit status.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

void writeText(fs::path const& path, std::string const& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

std::string readText(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// The keys of the object at `pointer` in the order the file writes them.
std::vector<std::string> keysAt(fs::path const& path, std::string const& pointer) {
  auto const document = corvane::jv::readFile(path);
  corvane::jv::JV const* node = document->findNode(pointer);
  if (node == nullptr) return {"<no node at " + pointer + ">"};
  return document->propOrder(node).toVector();
}

class FormatCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = corvane::test_support::testFolder(); }

  // Runs in the test's folder, so relative names in messages are as given.
  RunResult run(std::string const& arguments) const { return runCli("format " + arguments, dir_); }

  fs::path file(std::string const& name) const { return dir_ / name; }
  void write(std::string const& name, std::string const& text) const {
    writeText(file(name), text);
  }
  std::string read(std::string const& name) const { return readText(file(name)); }
  bool exists(std::string const& name) const { return fs::exists(file(name)); }

  // The files of the folder, the trace file left out.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (name != ".corvane.telemetry") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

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

constexpr char const* kRecommendedConfig =
    "version: '1.0'\n"
    "commands:\n"
    "  format:\n"
    "    extends: [recommended]\n"
    "    openapi: {}\n";

TEST_F(FormatCommandTest, RecommendedOrderRewritesInPlace) {
  write("api.json", kApi);
  write("config.yaml", kRecommendedConfig);
  RunResult const result = run("--config config.yaml api.json");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(files(), ElementsAre("api.json", "config.yaml"));
  fs::path const api = file("api.json");
  EXPECT_THAT(keysAt(api, ""), ElementsAre("openapi", "info", "paths", "components", "x-internal"));
  EXPECT_THAT(keysAt(api, "/info"), ElementsAre("title", "description", "version", "x-logo"));
  EXPECT_THAT(keysAt(api, "/paths/~1zoo/get"), ElementsAre("operationId", "responses"));
  EXPECT_THAT(keysAt(api, "/paths/~1zoo/get/responses"), ElementsAre("200", "404", "default"));
  EXPECT_THAT(keysAt(api, "/paths"), ElementsAre("/zoo", "/apes"));
  EXPECT_THAT(keysAt(api, "/components/schemas/Pet"), ElementsAre("title", "type", "properties"));
  // A schema nested in another is not classified and keeps its source order.
  EXPECT_THAT(keysAt(api, "/components/schemas/Pet/properties/name"),
              ElementsAre("type", "title", "description"));
  EXPECT_THAT(read("api.json"),
              ::testing::StartsWith("{\n  \"openapi\": \"3.1.0\",\n  \"info\": {\n"
                                    "    \"title\": \"Zoo\",\n"));
}

TEST_F(FormatCommandTest, WithoutConfigJsonBecomesYamlBesideTheUntouchedInput) {
  write("api.json", kApi);
  write("API.JSON", "{\"b\": 1, \"a\": [true, null]}");
  write("pet.store.json", "{}");
  RunResult const result = run("api.json API.JSON pet.store.json");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(files(), ElementsAre("API.JSON", "API.yaml", "api.json", "api.yaml", "pet.store.json",
                                   "pet.store.yaml"));
  EXPECT_EQ(read("api.json"), kApi);
  EXPECT_EQ(read("API.yaml"), "b: 1\na:\n- true\n- null\n");
  // Without a configuration every object keeps its source order.
  EXPECT_THAT(keysAt(file("api.yaml"), ""),
              ElementsAre("x-internal", "paths", "info", "openapi", "components"));
}

TEST_F(FormatCommandTest, YamlInputsAreRewrittenInPlaceWithoutConfig) {
  write("api.yml", "b:   1\na: {x: [1,   2]}\n");
  EXPECT_EQ(run("api.yml").status, 0);
  EXPECT_THAT(files(), ElementsAre("api.yml"));
  EXPECT_EQ(read("api.yml"), "b: 1\na:\n  x:\n  - 1\n  - 2\n");
}

TEST_F(FormatCommandTest, ConfigurationDecidesTheOutputFormat) {
  write("api.yaml", "openapi: 3.0.3\n");
  write("api.json", "{\"openapi\":\"3.0.3\"}");
  write("nosection.yaml", "version: '1.0'\n");
  write("tojson.yaml", "version: '1.0'\ncommands:\n  format:\n    openapi:\n      format: json\n");
  // No "commands/format": every file keeps its format and is rewritten in place.
  EXPECT_EQ(run("--config nosection.yaml api.json").status, 0);
  EXPECT_EQ(read("api.json"), "{\n  \"openapi\": \"3.0.3\"\n}\n");
  write("api.json", "stale");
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
  char const* config;  // written to config.yaml when not null
  char const* arguments;
  char const* output;
};

constexpr FailureCase kFailures[] = {
    {"OutputWithTwoInputs", nullptr, "--output out.json a.yaml b.yaml",
     "Only one input file is allowed when using --output.\n"},
    {"OutputWithUnknownExtension", nullptr, "--output out.txt a.yaml",
     "Unknown file format: out.txt\n"},
    {"OutputExtensionCheckedBeforeTheInputIsRead", nullptr, "--output out.txt missing.yaml",
     "Unknown file format: out.txt\n"},
    {"OutputIntoMissingFolder", nullptr, "--output nowhere/out.json a.yaml",
     "Failed to open file for writing: nowhere/out.json\n"},
    {"OutputIsAFolder", nullptr, "--output folder.json a.yaml",
     "Failed to open file for writing: folder.json\n"},
    {"OutputIsNoRegularFile", nullptr, "--output pipe.json a.yaml",
     "Failed to open file for writing: pipe.json\n"},
    {"MissingInput", nullptr, "missing.yaml", "Cannot open file: missing.yaml\n"},
    {"MalformedInput", nullptr, "broken.json",
     "JSON parse error: broken.json:1:7: unexpected end of text, expected a value\n"},
    {"InputIsAFolder", nullptr, "folder.json",
     "Cannot open file: folder.json (it is a directory)\n"},
    {"EmptyYamlInput", nullptr, "empty.yaml", "No document found in file: empty.yaml\n"},
    {"FormatInCapitals", "    openapi:\n      format: YAML\n", "--config config.yaml a.yaml",
     "Unknown file format: YAML\n"},
    {"IndentFraction", "    openapi:\n      indent: 2.5\n", "--config config.yaml a.yaml",
     "Cannot cast double to long\n"},
    {"IndentHuge", "    openapi:\n      indent: 1000000000\n", "--config config.yaml a.yaml",
     "Invalid indent size\n"},
    {"FixedIsNoShortcut", "    openapi:\n      property_order:\n        default: fixed\n",
     "--config config.yaml a.yaml", "Unsupported order shortcut: fixed\n"},
    {"OpenapiSectionMissing", "    extends: [recommended]\n", "--config config.yaml a.yaml",
     "Required property 'openapi' is missing.\n"},
};

class FormatFailureTest : public FormatCommandTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FormatFailureTest, PrintsTheErrorAndWritesNothing) {
  constexpr char const* kInput = "openapi: 3.0.3\ninfo: {title: A}\n";
  write("a.yaml", kInput);
  write("b.yaml", kInput);
  write("broken.json", "{\"a\": ");
  write("empty.yaml", "");
  fs::create_directory(file("folder.json"));
  ASSERT_EQ(::mkfifo(file("pipe.json").c_str(), 0644), 0);
  if (GetParam().config != nullptr) {
    write("config.yaml", std::string("version: '1.0'\ncommands:\n  format:\n") + GetParam().config);
  }
  std::vector<std::string> const before = files();
  RunResult const result = run(GetParam().arguments);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(read("a.yaml"), kInput);
  EXPECT_EQ(read("b.yaml"), kInput);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, FormatFailureTest, ::testing::ValuesIn(kFailures),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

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
  write("a.yaml", "a: 1\nb: " + std::string(200, '[') + std::string(200, ']') + "\n");
  write("out.json", "previous content");
  RunResult const result = run("--output out.json a.yaml");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output,
            "Cannot write out.json as JSON: the document nests objects and arrays 201 levels deep, "
            "and the JSON writer allows at most 127\n");
  EXPECT_EQ(read("out.json"), "previous content");
  EXPECT_THAT(files(), ElementsAre("a.yaml", "out.json"));
}

// Every shared OpenAPI document, formatted once and then again, must give the same bytes the second
// time and hold the same value as its source.
TEST_F(FormatCommandTest, FormattingSharedDocumentsIsIdempotentAndKeepsTheirValue) {
  fs::path const root = corvane::test_support::testDataDir() / "openapi";
  if (!fs::is_directory(root / "examples") || !fs::is_directory(root / "real-world")) {
    GTEST_SKIP() << "test data not found: " << root << " (set CORVANE_TESTDATA)";
  }
  std::vector<fs::path> sources;
  for (char const* folder : {"examples", "real-world"}) {
    for (auto const& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file() && corvane::jv::guessFormat(entry.path())) {
        sources.push_back(entry.path());
      }
    }
  }
  std::sort(sources.begin(), sources.end());
  ASSERT_FALSE(sources.empty());
  std::string const preset = "version: '1.0'\ncommands:\n  format:\n    extends: [recommended]\n";
  write("yaml.yaml", preset + "    openapi:\n      format: yaml\n");
  write("json.yaml", preset + "    openapi:\n      format: json\n      indent: 4\n");
  // A copy per source and configuration, named after its place so that names never collide.
  struct Copy {
    fs::path source;
    std::string name;
    std::string config;
    std::string output;
  };
  std::vector<Copy> copies;
  for (fs::path const& source : sources) {
    // The extension stays in the stem: petstore.json and petstore.yaml must not meet as .yaml
    // files.
    std::string stem = fs::relative(source, root).string();
    std::replace(stem.begin(), stem.end(), '/', '_');
    std::replace(stem.begin(), stem.end(), '.', '_');
    std::string const extension = source.extension().string();
    bool const isJson = extension == ".json";
    copies.push_back({source, stem + "-y" + extension, "yaml.yaml",
                      isJson ? stem + "-y.yaml" : stem + "-y" + extension});
    copies.push_back({source, stem + "-j" + extension, "json.yaml",
                      isJson ? stem + "-j" + extension : stem + "-j.json"});
  }
  // The copies take the shared documents' read-only mode, which the command would refuse.
  for (Copy const& copy : copies) {
    fs::copy_file(copy.source, file(copy.name));
    fs::permissions(file(copy.name), fs::perms::owner_write, fs::perm_options::add);
  }
  std::vector<std::string> const passes = {"first", "second"};
  std::map<std::string, std::string> firstOutput;
  for (std::string const& pass : passes) {
    SCOPED_TRACE(pass);
    for (char const* config : {"yaml.yaml", "json.yaml"}) {
      std::string arguments = std::string("--config ") + config;
      for (Copy const& copy : copies) {
        if (copy.config == config) arguments += " " + (pass == "first" ? copy.name : copy.output);
      }
      RunResult const result = run(arguments);
      ASSERT_EQ(result.status, 0) << result.output;
    }
    for (Copy const& copy : copies) {
      if (pass == "first") {
        firstOutput[copy.output] = read(copy.output);
      } else {
        EXPECT_EQ(read(copy.output), firstOutput[copy.output]) << copy.output;
      }
    }
  }
  for (Copy const& copy : copies) {
    SCOPED_TRACE(copy.output);
    auto const source = corvane::jv::readFile(copy.source);
    auto const formatted = corvane::jv::readFile(file(copy.output));
    EXPECT_TRUE(source->root()->equal(formatted->root()));
  }
}

}  // namespace
