/*
 * Runs the Express server target end to end through a Generator and checks the files it writes,
 * their text, the configuration keys, errors, module names and warnings. The fixture's run
 * installs a fresh MemoryFileSystem in the generator's context and keeps a pointer to it for
 * files() and read(). runOnDisk writes under the test's folder instead. Both go through runOn,
 * which adds the plugin and sets its options before running. Helpers write documents and
 * configuration files into the running test's folder, so every case gets its own inputs.
 */
#include "corvane/openapi_generator_server_express/plugin.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::server_express {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Resolves a fixture by name in the source tree's test data folder, given by a compile definition.
std::string dataFile(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_SERVER_EXPRESS_TEST_DIR) / name)
      .string();
}

// Binary mode, so the schema copy tests compare exact bytes.
std::string readLocal(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// A file of the running test's own folder.
std::string writeLocal(std::string const& name, std::string const& content) {
  // Creating the parent folder lets names such as "docs/api.yaml" be written.
  fs::path const path = test_support::testFolder() / name;
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned and read.
  std::ofstream(path, std::ios::binary) << content;
  return path.string();
}

// The keys must bring their own six-space indent and trailing newline to sit under server_express.
std::string expressSection(std::string const& keys) {
  return "commands:\n  generate:\n    server_express:\n" + keys;
}

// A document whose one operation carries the one declared tag `tag`.
std::string documentWithTag(std::string const& tag) {
  // The tag is quoted in the tags list and in the operation, so YAML reads odd names such as "---"
  // or "2fa" as strings.
  return "openapi: 3.0.3\ninfo:\n  title: T\n  version: '1'\ntags:\n  - name: \"" + tag +
         "\"\npaths:\n  /a:\n    get:\n      tags: [\"" + tag +
         "\"]\n      responses:\n        '200':\n          description: ok\n";
}

// An unset field leaves the generator's or plugin's default in place.
struct Options {
  std::optional<std::string> config;  // the path of a configuration file
  std::optional<std::string> packageName;
  std::optional<std::string> packageVersion;
};

Options withConfig(std::string const& path) {
  Options options;
  options.config = path;
  return options;
}

// files() and read() are valid only after run(), since only run installs the memory file system.
class ExpressPluginTest : public ::testing::Test {
 protected:
  // Runs the target into memory under "out".
  void run(std::string const& document, Options const& options = {}) {
    // The context takes ownership, so only the raw pointer is kept. It is set before running, so
    // it still points at this run's files when the run throws.
    auto memory = std::make_unique<MemoryFileSystem>();
    memory_ = memory.get();
    generator_.context().setFS(std::move(memory));
    runOn(document, "out", options);
  }

  // Runs the target into "out" of the test's folder on the disk.
  fs::path runOnDisk(std::string const& document, Options const& options = {}) {
    fs::path const output = test_support::testFolder() / "out";
    runOn(document, output.string(), options);
    return output;
  }

  std::set<std::string> files() const { return memory_->files(); }
  // Prefixed with "out/", the output path run passes to the plugin.
  std::string read(std::string const& path) const { return memory_->read("out/" + path); }

 private:
  // The input and configuration paths are set before the plugin is added. Its output and package
  // options are set after, and all of them before run.
  void runOn(std::string const& document, std::string const& output, Options const& options) {
    generator_.setInputPath(document);
    if (options.config) generator_.setConfigFilePath(*options.config);
    // addPlugin returns the base pointer of the plugin it now owns. The cast holds because a
    // Plugin was just made.
    Plugin* const plugin =
        static_cast<Plugin*>(generator_.addPlugin(std::make_unique<Plugin>(generator_.context())));
    plugin->setOutputPath(output);
    if (options.packageName) plugin->setPackageName(*options.packageName);
    if (options.packageVersion) plugin->setPackageVersion(*options.packageVersion);
    // Failures come out of here as exceptions, which the error tests expect to be
    // std::runtime_error.
    generator_.run();
  }

  Generator generator_;
  MemoryFileSystem* memory_ = nullptr;
};

// files() is a std::set, so the expected list is in sorted order, not writing order. A tag such as
// "store orders" style becomes the "store_orders" module, and each module's index.ts re-exports
// includeMe.
TEST_F(ExpressPluginTest, WritesOneModulePerFirstDeclaredTagAndTheProjectFiles) {
  run(dataFile("routes.yaml"));
  EXPECT_THAT(
      files(),
      ElementsAre("out/package.json", "out/src/app.ts", "out/src/modules/index.ts",
                  "out/src/modules/pets/index.ts", "out/src/modules/pets/routes.ts",
                  "out/src/modules/store_orders/index.ts", "out/src/modules/store_orders/routes.ts",
                  "out/src/server.ts", "out/tsconfig.json"));
  EXPECT_EQ(read("src/modules/pets/index.ts"), "export { includeMe } from './routes';");
}

// Routes follow routeRegistrationOrder, not document order. Each handler echoes its router path
// and, if it has any, its parameters read by router name.
TEST_F(ExpressPluginTest, RouterRegistersItsOperationsInPathThenMethodOrder) {
  run(dataFile("routes.yaml"));
  // "/pets/mine" sorts before "/pets/{petId}"; get comes before delete.
  EXPECT_EQ(read("src/modules/pets/routes.ts"),
            "import type { Express, Request, Response } from 'express';\n"
            "\n"
            "export function includeMe(app: Express) {\n"
            "  app.get('/pets/mine', (req: Request, res: Response) => {\n"
            "    res.json({ status: 'ok', id: '/pets/mine' });\n"
            "  });\n"
            "\n"
            "  app.get('/pets/:petId', (req: Request, res: Response) => {\n"
            "    res.json({ status: 'ok', id: '/pets/:petId', params: { 'petId': "
            "req.params['petId'] } });\n"
            "  });\n"
            "\n"
            "  app.delete('/pets/:petId', (req: Request, res: Response) => {\n"
            "    res.json({ status: 'ok', id: '/pets/:petId', params: { 'petId': "
            "req.params['petId'] } });\n"
            "  });\n"
            "\n"
            "  \n"
            "}\n");
}

// The document path /o'k\{x} gives the router path /o'k\\:x. The single-quoted TypeScript literal
// then escapes the quote and doubles both backslashes to four, which take eight in this C++
// literal.
TEST_F(ExpressPluginTest, RouteLiteralsEscapeQuotesAndBackslashes) {
  run(dataFile("routes.yaml"));
  std::string const routes = read("src/modules/store_orders/routes.ts");
  // The backslash is escaped once for the router, then both for the literal.
  EXPECT_THAT(routes,
              HasSubstr("  app.get('/o\\'k\\\\\\\\:x', (req: Request, res: Response) => {\n"
                        "    res.json({ status: 'ok', id: '/o\\'k\\\\\\\\:x', params: { 'x': "
                        "req.params['x'] } });\n"));
  // The ".json" after a parameter stays plain text.
  EXPECT_THAT(routes, HasSubstr("  app.put('/orders/:orderId/lines/:lineId.json', "));
  // Untagged operations and those of undeclared tags get no route anywhere.
  for (std::string const module : {"pets", "store_orders"}) {
    std::string const text = read("src/modules/" + module + "/routes.ts");
    EXPECT_THAT(text, Not(HasSubstr("/health")));
    EXPECT_THAT(text, Not(HasSubstr("/ghost")));
  }
}

// Modules follow the order of the document's tags list: store_orders comes before pets, although
// it sorts after.
TEST_F(ExpressPluginTest, ModulesIndexIncludesEveryModuleInTagOrder) {
  run(dataFile("routes.yaml"));
  EXPECT_EQ(read("src/modules/index.ts"),
            "import { type Express } from 'express';\n"
            "import * as store_orders from './store_orders';\n"
            "import * as pets from './pets';\n"
            "\n"
            "\n"
            "export function includeMe(app: Express) {\n"
            "    store_orders.includeMe(app);\n"
            "    pets.includeMe(app);\n"
            "    \n"
            "}\n");
}

// With no tagged operation there are no module folders, yet the index is still written, with an
// empty includeMe.
TEST_F(ExpressPluginTest, DocumentWithoutTaggedOperationsStillGetsItsModulesIndex) {
  run(dataFile("untagged.yaml"));
  EXPECT_THAT(files(), ElementsAre("out/package.json", "out/src/app.ts", "out/src/modules/index.ts",
                                   "out/src/server.ts", "out/tsconfig.json"));
  EXPECT_EQ(read("src/modules/index.ts"),
            "import { type Express } from 'express';\n"
            "\n"
            "\n"
            "export function includeMe(app: Express) {\n"
            "    \n"
            "}\n");
}

// The modules are mounted before the catch-all, so only unmatched requests get "Hello World".
TEST_F(ExpressPluginTest, ApplicationMountsTheModulesAndAnswersTheRestWithHelloWorld) {
  run(dataFile("petstore.yaml"));
  EXPECT_EQ(read("src/app.ts"),
            "import express from 'express';\n"
            "import { includeMe } from './modules';\n"
            "\n"
            "const app = express();\n"
            "\n"
            "app.use(express.json());\n"
            "\n"
            "includeMe(app);\n"
            "\n"
            "app.use('/', (_req, res) => {\n"
            "  res.send('Hello World');\n"
            "});\n"
            "\n"
            "export default app;\n");
  std::string const server = read("src/server.ts");
  EXPECT_THAT(server, StartsWith("import dotenv from 'dotenv';\nimport app from './app';\n"));
  EXPECT_THAT(server, HasSubstr("const port = process.env.PORT || 3000;\n"));
  // Both signals must close the server the same way.
  for (std::string const signal : {"SIGTERM", "SIGINT"}) {
    EXPECT_THAT(server, HasSubstr("process.on('" + signal + "', () => {\n  console.log('" + signal +
                                  " signal received: closing HTTP server');\n  server.close(() => "
                                  "{\n    console.log('HTTP server closed');\n    process.exit();\n"
                                  "  });\n});\n"));
  }
}

// With no package options, the defaults are used, and both files are compared in full.
TEST_F(ExpressPluginTest, PackageFilesCarryTheDefaultNameAndVersion) {
  run(dataFile("petstore.yaml"));
  EXPECT_EQ(read("package.json"),
            "{\n"
            "  \"name\": \"@brenholt/server-express\",\n"
            "  \"private\": true,\n"
            "  \"version\": \"0.1.0\",\n"
            "  \"scripts\": {\n"
            "    \"dev\": \"ts-node src/server.ts\",\n"
            "    \"build\": \"tsc\",\n"
            "    \"serve\": \"node dist/server.js\"\n"
            "  },\n"
            "  \"dependencies\": {\n"
            "    \"dotenv\": \"^16.4.5\",\n"
            "    \"express\": \"^4.19.2\"\n"
            "  },\n"
            "  \"devDependencies\": {\n"
            "    \"@types/express\": \"^4.17.21\",\n"
            "    \"@types/node\": \"^20.12.5\",\n"
            "    \"nodemon\": \"^3.1.0\",\n"
            "    \"ts-node\": \"^10.9.2\",\n"
            "    \"typescript\": \"^5.3.3\"\n"
            "  }\n"
            "}");
  EXPECT_EQ(read("tsconfig.json"),
            "{\n"
            "  \"compilerOptions\": {\n"
            "    \"target\": \"esnext\",\n"
            "    \"module\": \"commonjs\",\n"
            "    \"outDir\": \"./dist\",\n"
            "    \"strict\": true,\n"
            "    \"esModuleInterop\": true,\n"
            "    \"skipLibCheck\": true,\n"
            "    \"forceConsistentCasingInFileNames\": true\n"
            "  },\n"
            "  \"include\": [\n"
            "    \"src/**/*.ts\"\n"
            "  ],\n"
            "  \"exclude\": [\n"
            "    \"node_modules\"\n"
            "  ]\n"
            "}");
}

TEST_F(ExpressPluginTest, PackageOptionsReachPackageJsonEscaped) {
  // The brace order is config, packageName, packageVersion. A quote and a backslash in the name
  // come out JSON-escaped.
  run(dataFile("petstore.yaml"), {std::nullopt, "@acme/\"odd\\name", "2.0.0-rc.1"});
  EXPECT_THAT(read("package.json"), StartsWith("{\n  \"name\": \"@acme/\\\"odd\\\\name\",\n"
                                               "  \"private\": true,\n"
                                               "  \"version\": \"2.0.0-rc.1\",\n"));
}

// One configuration case and the exact set of files it should produce.
struct LayoutCase {
  char const* name;
  char const* keys;  // of the server_express section; null for a configuration without it
  std::set<std::string> files;
};

// With app_object false, server.ts is dropped even when server_object is true. An unknown key is
// ignored. openapi_schema false writes no copy. A configuration without the section gets the full
// default layout.
LayoutCase const kLayoutCases[] = {
    {"ConfigurationWithoutTheSection",
     nullptr,
     {"out/package.json", "out/src/app.ts", "out/src/modules/index.ts",
      "out/src/modules/pets/index.ts", "out/src/modules/pets/routes.ts", "out/src/server.ts",
      "out/tsconfig.json"}},
    {"NoAppObjectMeansNoServerEither",
     "      app_object: false\n      server_object: true\n",
     {"out/package.json", "out/src/modules/index.ts", "out/src/modules/pets/index.ts",
      "out/src/modules/pets/routes.ts", "out/tsconfig.json"}},
    {"NoServerObject",
     "      server_object: false\n",
     {"out/package.json", "out/src/app.ts", "out/src/modules/index.ts",
      "out/src/modules/pets/index.ts", "out/src/modules/pets/routes.ts", "out/tsconfig.json"}},
    {"NoPackageFiles",
     "      package_files: false\n      unknown_key: 1\n",
     {"out/src/app.ts", "out/src/modules/index.ts", "out/src/modules/pets/index.ts",
      "out/src/modules/pets/routes.ts", "out/src/server.ts"}},
    {"SchemaCopyFalse",
     "      openapi_schema: false\n",
     {"out/package.json", "out/src/app.ts", "out/src/modules/index.ts",
      "out/src/modules/pets/index.ts", "out/src/modules/pets/routes.ts", "out/src/server.ts",
      "out/tsconfig.json"}},
};

class ExpressLayoutTest : public ExpressPluginTest,
                          public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ExpressLayoutTest, WritesTheConfiguredFiles) {
  // A null keys value gives a file holding only a lint command, so a configuration file exists but
  // has no server_express section.
  std::string const config =
      GetParam().keys == nullptr ? "commands:\n  lint: {}\n" : expressSection(GetParam().keys);
  run(dataFile("petstore.yaml"), withConfig(writeLocal("config.yaml", config)));
  // EXPECT_EQ on the sets also fails on any unexpected extra file.
  EXPECT_EQ(files(), GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Configurations, ExpressLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// With openapi_schema true, the copy goes to the output root under the input's file name.
TEST_F(ExpressPluginTest, SchemaCopyUnderTheInputNameHasTheInputBytes) {
  std::string const input = dataFile("petstore.yaml");
  // The input is copied to "docs/api.yaml", so the expected name "api.yaml" differs from the
  // fixture's own name and shows the copy takes the input's name.
  std::string const document = writeLocal("docs/api.yaml", readLocal(input));
  fs::path const output = runOnDisk(
      document,
      withConfig(writeLocal("config.yaml", expressSection("      openapi_schema: true\n"))));
  EXPECT_EQ(readLocal(output / "api.yaml"), readLocal(input));
}

TEST_F(ExpressPluginTest, SchemaCopyAtAConfiguredPathKeepsTheInputFormat) {
  std::string const input = dataFile("petstore.yaml");
  fs::path const output = runOnDisk(
      input, withConfig(writeLocal("config.yaml",
                                   expressSection("      openapi_schema: public/openapi.json\n"))));
  // YAML stays YAML whatever the name says.
  EXPECT_EQ(readLocal(output / "public" / "openapi.json"), readLocal(input));
  // The copy is written alongside the generated project, not instead of it.
  EXPECT_TRUE(fs::exists(output / "src" / "modules" / "pets" / "routes.ts"));
}

struct ConfigErrorCase {
  char const* name;
  char const* keys;
  char const* message;
};

// In JSON, so that every value has its line: the section opens on line 4, its key on line 5.
ConfigErrorCase const kConfigErrorCases[] = {
    {"FlagNotBoolean", R"("app_object": "no")",
     "Error reading configuration file (line 5): A boolean value is expected for 'app_object'."},
    {"SchemaCopyNull", R"("openapi_schema": null)",
     "Error reading configuration file (line 5): openapi_schema must be a boolean or a string"},
    {"SchemaCopyNumber", R"("openapi_schema": 1)",
     "Error reading configuration file (line 5): openapi_schema must be a boolean or a string"},
    {"SchemaCopyObject", R"("openapi_schema": {})",
     "Error reading configuration file (line 5): openapi_schema must be a boolean or a string"},
    {"SchemaCopyAbsolute", R"("openapi_schema": "/tmp/api.yaml")",
     "Error reading configuration file (line 5): openapi_schema must be a relative path "
     "inside the output folder"},
    {"SchemaCopyLeavesTheOutput", R"("openapi_schema": "public/../../api.yaml")",
     "Error reading configuration file (line 5): openapi_schema must be a relative path "
     "inside the output folder"},
    {"SchemaCopyWithoutFileName", R"("openapi_schema": "public/")",
     "Error reading configuration file (line 5): openapi_schema must be a relative path "
     "inside the output folder"},
    {"SchemaCopyEmpty", R"("openapi_schema": "")",
     "Error reading configuration file (line 5): openapi_schema must be a relative path "
     "inside the output folder"},
};

class ExpressConfigErrorTest : public ExpressPluginTest,
                               public ::testing::WithParamInterface<ConfigErrorCase> {};

TEST_P(ExpressConfigErrorTest, StopsBeforeWritingAnything) {
  std::string const config =
      writeLocal("config.json", std::string("{\n  \"commands\": {\n    \"generate\": {\n      "
                                            "\"server_express\": {\n        ") +
                                    GetParam().keys + "\n      }\n    }\n  }\n}\n");
  // ThrowsMessage needs the whole message to match, line number included.
  EXPECT_THAT([&] { run(dataFile("petstore.yaml"), withConfig(config)); },
              ::testing::ThrowsMessage<std::runtime_error>(GetParam().message));
  // The memory file system was installed before the throw, so an empty set shows validation
  // happens before any write.
  EXPECT_THAT(files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Values, ExpressConfigErrorTest, ::testing::ValuesIn(kConfigErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// One case that passes configuration checks but fails during the run.
struct FailureCase {
  char const* name;
  std::string document;  // written to the test's folder
  std::string config;    // the server_express keys; empty for none
  std::string message;
};

// Both tags are declared and left unquoted. /a carries the first and /b the second, so each gets
// its own module.
std::string twoTags(std::string const& first, std::string const& second) {
  return "openapi: 3.0.3\ninfo:\n  title: T\n  version: '1'\ntags:\n  - name: " + first +
         "\n  - name: " + second + "\npaths:\n  /a:\n    get:\n      tags: [" + first +
         "]\n      responses:\n        '200':\n          description: ok\n  /b:\n    get:\n"
         "      tags: [" +
         second + "]\n      responses:\n        '200':\n          description: ok\n";
}

// Clashes are found after normalising the copy's path, so "./package.json" meets out/package.json.
// They are also found when the copy names a generated file's folder, or a path below a generated
// file. The message names the first generated file concerned.
FailureCase const kFailureCases[] = {
    {"SchemaCopyOverAGeneratedFile", documentWithTag("pets"),
     "      openapi_schema: tsconfig.json\n",
     "The schema copy out/tsconfig.json clashes with the generated file out/tsconfig.json"},
    {"SchemaCopyAnotherSpellingOfAGeneratedFile", documentWithTag("pets"),
     "      openapi_schema: ./package.json\n",
     "The schema copy out/package.json clashes with the generated file out/package.json"},
    {"SchemaCopyOverAGeneratedFolder", documentWithTag("pets"),
     "      openapi_schema: src/modules/pets\n",
     "The schema copy out/src/modules/pets clashes with the generated file "
     "out/src/modules/pets/index.ts"},
    {"SchemaCopyBelowAGeneratedFile", documentWithTag("pets"),
     "      openapi_schema: package.json/api.yaml\n",
     "The schema copy out/package.json/api.yaml clashes with the generated file out/package.json"},
};

class ExpressFailureTest : public ExpressPluginTest,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExpressFailureTest, StopsWithNothingWritten) {
  std::string const document = writeLocal("api.yaml", GetParam().document);
  Options options;
  // An empty config string means no configuration file, so the defaults apply.
  if (!GetParam().config.empty()) {
    options.config = writeLocal("config.yaml", expressSection(GetParam().config));
  }
  EXPECT_THAT([&] { run(document, options); },
              ::testing::ThrowsMessage<std::runtime_error>(GetParam().message));
  // Nothing is written, even for files generated before the clash was found.
  EXPECT_THAT(files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Documents, ExpressFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

struct ModuleNameCase {
  char const* name;
  std::string document;
  // The modules index's import lines.
  char const* imports;
};

// Every tag gets a module whose name the index can import under, and no two tags share one.
ModuleNameCase const kModuleNameCases[] = {
    {"ReservedWord", documentWithTag("delete"), "import * as delete_ from './delete_';\n"},
    {"ReservedWordInAnotherCase", documentWithTag("Package"),
     "import * as package_ from './package_';\n"},
    {"NameOfNodesModuleWrapper", documentWithTag("Module"),
     "import * as module_ from './module_';\n"},
    {"NoLettersOrDigits", documentWithTag("---"), "import * as tag from './tag';\n"},
    {"LeadingDigit", documentWithTag("2fa"), "import * as tag_2fa from './tag_2fa';\n"},
    {"NameOfTheIncludeParameter", documentWithTag("App"), "import * as app_ from './app_';\n"},
    {"NameOfTheModulesIndexItself", documentWithTag("index"),
     "import * as index_ from './index_';\n"},
    {"NameTheCompilerKeeps", documentWithTag("require"),
     "import * as require_ from './require_';\n"},
    {"DeviceName", documentWithTag("Con"), "import * as con_ from './con_';\n"},
    {"NumberedDeviceName", documentWithTag("com1"), "import * as com1_ from './com1_';\n"},
    {"TwoTagsOneName", twoTags("Pet Store", "pet-store"),
     "import * as pet_store from './pet_store';\nimport * as pet_store_2 from './pet_store_2';\n"},
    {"TagsThatDifferOnlyInCase", twoTags("Pets", "pets"),
     "import * as pets from './pets';\nimport * as pets_2 from './pets_2';\n"},
    {"ClashWithAPrefixedName", twoTags("1-Click", "tag 1 click"),
     "import * as tag_1_click from './tag_1_click';\n"
     "import * as tag_1_click_2 from './tag_1_click_2';\n"},
};

class ExpressModuleNameTest : public ExpressPluginTest,
                              public ::testing::WithParamInterface<ModuleNameCase> {};

TEST_P(ExpressModuleNameTest, GivesEveryTagAUsableUniqueModule) {
  // The document is read from disk, while the output goes to memory.
  run(writeLocal("api.yaml", GetParam().document));
  // The trailing "\n" in the prefix makes the import block exactly the listed lines, so an extra
  // import fails the case.
  EXPECT_THAT(read("src/modules/index.ts"),
              StartsWith(std::string("import { type Express } from 'express';\n") +
                         GetParam().imports + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Tags, ExpressModuleNameTest, ::testing::ValuesIn(kModuleNameCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ExpressPluginTest, WarnsOfEveryOperationWithoutADeclaredTag) {
  ::testing::internal::CaptureStdout();
  run(dataFile("routes.yaml"));
  std::string const output = ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(output, HasSubstr("Warning Operation get '/ghost' has no declared tag and gets no "
                                "route\n"));
  EXPECT_THAT(output, HasSubstr("Warning Operation get '/health' has no declared tag and gets no "
                                "route\n"));
  // Each untagged operation gets a warning line, and then one summary line counts them: 2 here,
  // for /ghost and /health.
  EXPECT_THAT(output, HasSubstr("Warning 2 operations without a declared tag got no route\n"));
}

TEST_F(ExpressPluginTest, TagNamesBecomeSnakeCaseModules) {
  // Each capital starts a new word, so "HTTPServer" becomes h_t_t_p_server. A digit stays with its
  // letters, so "v2Items" becomes v2_items.
  run(writeLocal("api.yaml", twoTags("HTTPServer", "v2Items")));
  EXPECT_THAT(read("src/modules/index.ts"),
              HasSubstr("import * as h_t_t_p_server from './h_t_t_p_server';\n"
                        "import * as v2_items from './v2_items';\n"));
  EXPECT_THAT(files(), ::testing::Contains("out/src/modules/v2_items/routes.ts"));
}

}  // namespace
}  // namespace corvane::openapi_generator::server_express
