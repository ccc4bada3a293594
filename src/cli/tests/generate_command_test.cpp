// Runs `corvane generate` in a folder of its own per test and checks what a user sees: the output,
// the exit status, and that nothing was written where nothing should be.

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace {

namespace fs = std::filesystem;

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using corvane::cli_test::fixture;

// How the program introduces the reader's report on a fixture it refuses.
std::string invalidDocument(std::string const& name) {
  // Prefix printed before the reader's own report. It names the fixture path exactly as the test
  // passed it.
  return "Invalid OpenAPI document " + fixture("generate", name) + ":\n";
}

// Fixture for the generate command. Tests check the printed output and status, and use the folder
// below to see whether anything was written.
class GenerateCommandTest : public ::testing::Test {
 protected:
  RunResult run(std::string const& arguments) const { return runCli("generate " + arguments); }
  // Everything the run left in the test's folder besides its trace file.
  bool wroteNothing() const {
    for (auto const& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != ".corvane.telemetry") return false;
    }
    return true;
  }

  // The folder checked by wroteNothing and read for written files. It is bound when the fixture is
  // constructed.
  fs::path const& dir_ = corvane::test_support::testFolder();
};

// A generate target and the single line it prints when it runs.
struct PlaceholderCase {
  char const* target;
  char const* line;
};

// The lines are matched by scripts: spelled exactly so, "Pluin" included.
PlaceholderCase const kPlaceholderCases[] = {
    {"doc markdown", "Running DocMarkdownPlugin"},
    {"client cpp", "Running ClientCPPPlugin"},
    {"client python", "Running ClientPythonPluin"},
    {"client swift", "Running ClientSwiftPlugin"},
    {"client kotlin", "Running ClientKotlinPlugin"},
    {"client elixir", "Running ClientElixirPlugin"},
    {"client rust", "Running ClientRustPlugin"},
    {"mock miragejs", "Running MockMirageJS plugin"},
    {"mock msw", "Running MockMSW plugin"},
    {"server cpp", "Running ServerCPPPlugin"},
    {"server fastapi", "Running ServerFastAPIPlugin"},
    {"server fastify", "Running ServerFastifyPlugin"},
    {"server csharp", "Running ServerCSharpPlugin"},
    {"server elixir", "Running ServerElixirPlugin"},
    {"server rust", "Running ServerRustPlugin"},
    {"server rails", "Running ServerRailsPlugin"},
    {"server go", "Running ServerGoPlugin"},
    {"server php", "Running ServerPHPPlugin"},
};

// Runs both tests below once per target in kPlaceholderCases.
class PlaceholderTargetTest : public GenerateCommandTest,
                              public ::testing::WithParamInterface<PlaceholderCase> {};

// These targets only announce themselves: exactly one line, status 0, and no "out" folder even
// though -o names one.
TEST_P(PlaceholderTargetTest, AnnouncesItselfAndWritesNothing) {
  RunResult const result =
      run(std::string(GetParam().target) + " " + fixture("generate", "pets.yaml") + " -o out");
  EXPECT_EQ(result.output, std::string(GetParam().line) + "\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(wroteNothing());
}

// The document is read and checked before a target runs. A refused document stops the run with
// status 1 before any announcement.
TEST_P(PlaceholderTargetTest, UnreadableDocumentFailsBeforeTheAnnouncement) {
  RunResult const result = run(std::string(GetParam().target) + " " +
                               fixture("generate", "unreadable.yaml") + " -o out");
  // The position follows the YAML reader's line numbering, which is not this test's concern.
  EXPECT_THAT(result.output,
              StartsWith(invalidDocument("unreadable.yaml") + "OperationId cannot be empty at ("));
  // Checks that no target announced itself, whatever the reader printed.
  EXPECT_THAT(result.output, Not(HasSubstr("Running")));
  EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, PlaceholderTargetTest, ::testing::ValuesIn(kPlaceholderCases),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.target;
                           // Every target here is exactly two words, so the single space becomes
                           // '_'. For example, "doc markdown" becomes "doc_markdown", a valid test
                           // name.
                           name[name.find(' ')] = '_';
                           return name;
                         });

// The trace file in the test folder must name each phase of the run. HasSubstr checks presence
// only, not order.
TEST_F(GenerateCommandTest, PlaceholderRunsThePhasesInItsTrace) {
  ASSERT_EQ(run("mock msw " + fixture("generate", "pets.yaml") + " -o out").status, 0);
  std::string const trace = readFile(dir_ / ".corvane.telemetry");
  for (auto const* span : {"cli_command_generate", "config", "read", "run", "configureSelf",
                           "configureParts", "collectData", "generateCode"}) {
    EXPECT_THAT(trace, HasSubstr(span));
  }
}

// One command line, with the exact text it must print and the status it must exit with.
struct CommandLineCase {
  char const* name;
  char const* arguments;
  int status;
  char const* output;
};

CommandLineCase const kCommandLineCases[] = {
    {"CommandVersion", "--version", 0, "1.0\n"},
    {"TargetVersion", "doc markdown --version", 0, "1.0\n"},
    {"GroupVersion", "server -v", 0, "1.0\n"},
    {"MissingOutputNamesTheOption", "client python pets.yaml", 1,
     "No value provided for '--output'.\n"},
    {"UnknownTargetSuggestsTheClosest", "client pyton pets.yaml -o out", 1,
     "Failed to parse 'pyton', did you mean 'python'\n"},
    {"ConfigOnATargetWithoutOne", "client python pets.yaml -c config.yaml -o out", 1,
     "Unknown argument: -c\n"},
};

// Runs PrintsAndExitsWithStatus once per row of kCommandLineCases.
class GenerateCommandLineTest : public GenerateCommandTest,
                                public ::testing::WithParamInterface<CommandLineCase> {};

// Every row, failing or not, must leave the folder empty apart from the trace.
TEST_P(GenerateCommandLineTest, PrintsAndExitsWithStatus) {
  RunResult const result = run(GetParam().arguments);
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_TRUE(wroteNothing());
}

INSTANTIATE_TEST_SUITE_P(CommandLines, GenerateCommandLineTest,
                         ::testing::ValuesIn(kCommandLineCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// With no target, the usage text is printed with status 1. At group level, the group's own usage
// and subcommand list are printed.
TEST_F(GenerateCommandTest, WithoutATargetPrintsTheHelpAndFails) {
  RunResult const command = run("");
  EXPECT_EQ(command.status, 1);
  EXPECT_THAT(
      command.output,
      StartsWith("Usage: corvane generate [--help] [--version] {data,doc,client,mock,server}\n"
                 "\n"
                 "Generate code and documentation from an OpenAPI file.\n"));
  // Only the text is compared with "--help", not the status.
  EXPECT_EQ(command.output, run("--help").output);

  RunResult const group = run("client");
  EXPECT_EQ(group.status, 1);
  EXPECT_THAT(group.output, StartsWith("Usage: corvane generate client [--help] [--version] "
                                       "{cpp,fetch,python,swift,kotlin,elixir,rust}\n"));
  EXPECT_THAT(group.output,
              HasSubstr("\nSubcommands:\n"
                        "  cpp           Generate a C++ client using the fetch API.\n"
                        "  fetch         Generate a TypeScript client using the fetch API.\n"
                        "  python        Generate a Python client.\n"));
}

// The whole help text is compared, trailing spaces included, so option order and wording are
// fixed.
TEST_F(GenerateCommandTest, TargetHelpListsItsOptionsInOrder) {
  RunResult const result = run("server fastify --help");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            "Usage: corvane generate server fastify [--help] [--version] INPUT "
            "[--config [CONFIG]] [--output OUTPUT]\n"
            "\n"
            "Generate a Fastify server.\n"
            "\n"
            "Positional arguments:\n"
            "  file           Path to the OpenAPI file. \n"
            "\n"
            "Optional arguments:\n"
            "  -h, --help     shows help message and exits \n"
            "  -v, --version  prints version information and exits \n"
            "  -c, --config   Path to the configuration file. \n"
            "  -o, --output   Path to the output directory. \n");
}

// The document uses a custom format "money". The reader refuses it until the configuration passed
// with -c declares it.
TEST_F(GenerateCommandTest, CustomFormatsOfTheConfigurationReachTheReader) {
  std::string const document = fixture("generate", "money.yaml");
  RunResult const without = run("server fastify " + document + " -o out");
  EXPECT_EQ(without.status, 1);
  EXPECT_THAT(without.output,
              StartsWith(invalidDocument("money.yaml") + "Unknown format: money at ("));

  RunResult const with = run("server fastify " + document + " -c " +
                             fixture("generate", "money_format.yaml") + " -o out");
  // Once the document is accepted, the placeholder target only announces itself.
  EXPECT_EQ(with.output, "Running ServerFastifyPlugin\n");
  EXPECT_EQ(with.status, 0);
}

// Unlike the placeholder targets, fetch writes files. A refused document writes nothing, and an
// accepted one yields five TypeScript sources under out/src.
TEST_F(GenerateCommandTest, FetchClientIsWrittenUnderTheOutputWithTheFormatsOfItsConfiguration) {
  std::string const document = fixture("generate", "money.yaml");
  RunResult const without = run("client fetch " + document + " -o out");
  EXPECT_EQ(without.status, 1);
  EXPECT_THAT(without.output,
              StartsWith(invalidDocument("money.yaml") + "Unknown format: money at ("));
  EXPECT_TRUE(wroteNothing());

  RunResult const with = run("client fetch " + document + " -c " +
                             fixture("generate", "money_format.yaml") + " -o out");
  EXPECT_EQ(with.output, "");
  EXPECT_EQ(with.status, 0);
  for (char const* name : {"actions.ts", "formatters.ts", "index.ts", "types.ts", "utils.ts"}) {
    EXPECT_TRUE(fs::is_regular_file(dir_ / "out" / "src" / name)) << name;
  }
  EXPECT_THAT(readFile(dir_ / "out" / "src" / "index.ts"),
              HasSubstr("export * from \"./actions\";\n"));
}

// A trailing -c with no value loads no configuration, so "money" stays unknown and the document is
// refused.
TEST_F(GenerateCommandTest, ConfigWithoutAValueIsNoConfiguration) {
  RunResult const result =
      run("server fastify " + fixture("generate", "money.yaml") + " -o out -c");
  EXPECT_THAT(result.output, StartsWith(invalidDocument("money.yaml") + "Unknown format: money"));
  EXPECT_EQ(result.status, 1);
}

// The usage line lists the options in their declared order.
TEST_F(GenerateCommandTest, DocHtmlTakesConfigTranslationsAndPackageOptionsInOrder) {
  RunResult const result = run("doc html --help");
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.output,
              StartsWith("Usage: corvane generate doc html [--help] [--version] INPUT "
                         "[--config [CONFIG]] [--i18n [LOCALE=FILE...]] [--output OUTPUT] "
                         "[--package-name [PACKAGE_NAME]] [--package-version [PACKAGE_VERSION]]\n"
                         "\nGenerate HTML documentation from an OpenAPI file.\n"));
  EXPECT_THAT(run("doc --help").output,
              HasSubstr("  html          Generate HTML documentation from an OpenAPI file.\n"
                        "  markdown      Generate Markdown documentation from an OpenAPI file.\n"));
}

TEST_F(GenerateCommandTest, DocHtmlWritesTheSiteWithItsOptionsAndConfiguration) {
  {
    // Config and translation files are written into the test folder, named relative to it. The
    // configuration asks for separate operation pages, and the translation replaces the value at
    // "/info/title".
    std::ofstream(dir_ / "site.json")
        << R"({"commands": {"generate": {"doc_html": {"operations": "separate"}}}})";
    std::ofstream(dir_ / "de.json") << R"({"/info/title": "Haustiere"})";
  }
  RunResult const result = run("doc html " + fixture("generate", "pets.yaml") +
                               " -c site.json --i18n de=de.json -o site --package-name pets-doc "
                               "--package-version 2.0.0");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.status, 0);
  // With "operations": "separate", each operation gets its own page.
  EXPECT_TRUE(fs::exists(dir_ / "site/src/pages/operations/list-pets.astro"));
  // The package options land in the site's package.json ahead of its other fields.
  EXPECT_THAT(readFile(dir_ / "site/package.json"),
              StartsWith("{\n  \"name\": \"pets-doc\",\n  \"type\": \"module\",\n"
                         "  \"private\": true,\n  \"version\": \"2.0.0\",\n"));
}

// A bad --i18n value, and text the failure output must contain.
struct I18nArgumentCase {
  char const* name;
  char const* arguments;
  char const* output;
};

// Translation files are read while the options are handed over, before the document.
I18nArgumentCase const kI18nArgumentCases[] = {
    {"EntryWithoutEqualsSign", "--i18n de", "Invalid --i18n argument\n"},
    {"MissingFileBeforeTheDocument", "--i18n de=missing.yaml", "missing.yaml"},
};

class GenerateI18nArgumentTest : public GenerateCommandTest,
                                 public ::testing::WithParamInterface<I18nArgumentCase> {};

// The document is the unreadable fixture, so a failure about the translation option shows the
// option was handled before the document.
TEST_P(GenerateI18nArgumentTest, FailsAndWritesNothing) {
  RunResult const result = run("doc html " + fixture("generate", "unreadable.yaml") + " -o site " +
                               GetParam().arguments);
  EXPECT_THAT(result.output, HasSubstr(GetParam().output));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

INSTANTIATE_TEST_SUITE_P(Entries, GenerateI18nArgumentTest, ::testing::ValuesIn(kI18nArgumentCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A configuration fixture and the exact text that follows the file name in the error.
struct ConfigErrorCase {
  char const* name;
  char const* file;
  // After "Error reading configuration file FILE", as every command words a refused custom format.
  char const* output;
};

// JSON lines count from 1.
ConfigErrorCase const kConfigErrorCases[] = {
    {"JsonValueHasItsLine", "format_without_type.json",
     " (line 6) at /openapi/custom_formats/1: Required property 'type' is missing.\n"},
};

// YAML objects and arrays have a line, counted from 1 as in JSON; a scalar has none of its own,
// and the list holding it gives it.
ConfigErrorCase const kYamlConfigErrorCases[] = {
    {"YamlObjectHasItsLine", "format_without_type.yaml",
     " (line 6) at /openapi/custom_formats/1: Required property 'type' is missing.\n"},
    {"YamlScalarHasTheLineOfItsList", "format_as_scalar.yaml",
     " (line 4) at /openapi/custom_formats/0: An object value is expected for each item of "
     "'custom_formats'.\n"},
};

// Instantiated twice below, once for JSON fixtures and once for YAML fixtures.
class GenerateConfigErrorTest : public GenerateCommandTest,
                                public ::testing::WithParamInterface<ConfigErrorCase> {};

// The configuration is read first. If its error were not reported, the unreadable document would
// produce a different message.
TEST_P(GenerateConfigErrorTest, FailsBeforeTheDocumentIsRead) {
  std::string const config = fixture("generate", GetParam().file);
  RunResult const result =
      run("server fastify " + fixture("generate", "unreadable.yaml") + " -c " + config + " -o out");
  EXPECT_EQ(result.output, "Error reading configuration file " + config + GetParam().output);
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

// Only the file's name is required in the output, not its wording.
TEST_F(GenerateCommandTest, MissingConfigurationFileIsNamed) {
  RunResult const result =
      run("server fastify " + fixture("generate", "pets.yaml") + " -c missing.json -o out");
  EXPECT_THAT(result.output, HasSubstr("missing.json"));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

INSTANTIATE_TEST_SUITE_P(Json, GenerateConfigErrorTest, ::testing::ValuesIn(kConfigErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });
INSTANTIATE_TEST_SUITE_P(YamlLines, GenerateConfigErrorTest,
                         ::testing::ValuesIn(kYamlConfigErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The package name, including its scope, goes verbatim into package.json. The routes for the
// "pets" tag go under src/modules/pets.
TEST_F(GenerateCommandTest, ExpressWritesItsServerWithThePackageOptions) {
  RunResult const result = run("server express " + fixture("generate", "tagged_pets.yaml") +
                               " -o out --package-name @acme/pets --package-version 2.0.0");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(result.output, "");
  EXPECT_THAT(readFile(dir_ / "out/package.json"),
              StartsWith("{\n  \"name\": \"@acme/pets\",\n  \"private\": true,\n"
                         "  \"version\": \"2.0.0\",\n"));
  EXPECT_THAT(readFile(dir_ / "out/src/modules/pets/routes.ts"),
              HasSubstr("  app.get('/pets/:petId', (req: Request, res: Response) => {\n"));
  for (char const* file : {"src/app.ts", "src/server.ts", "src/modules/index.ts",
                           "src/modules/pets/index.ts", "tsconfig.json"}) {
    EXPECT_TRUE(fs::exists(dir_ / "out" / file)) << file;
  }
}

// Arguments are a std::string because they are built with fixture() when the table is initialized.
struct HostileTagCase {
  char const* name;
  std::string arguments;
  char const* file;  // below the output folder
};

// A tag that is a reserved word or a control byte still gets a module (a package) of its own.
HostileTagCase const kHostileTagCases[] = {
    {"ExpressOperatorTag", "server express " + fixture("generate", "delete_tag.yaml"),
     "src/modules/delete_/routes.ts"},
    {"ExpressControlByteTag", "server express " + fixture("generate", "control_tag.json"),
     "src/modules/tag/routes.ts"},
    {"SpringControlByteTag",
     "server spring " + fixture("generate", "control_tag.json") + " -c " +
         fixture("generate", "spring_by_tag.yaml"),
     "src/main/java/com/corvane/__/_1Controller.java"},
};

class GenerateHostileTagTest : public GenerateCommandTest,
                               public ::testing::WithParamInterface<HostileTagCase> {};

// A tag that is a reserved word or holds a control byte must still yield a module file at the
// row's path, with status 0.
TEST_P(GenerateHostileTagTest, GivesTheTagAModuleOfAUsableName) {
  RunResult const result = run(GetParam().arguments + " -o out");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(fs::exists(dir_ / "out" / GetParam().file)) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Tags, GenerateHostileTagTest, ::testing::ValuesIn(kHostileTagCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The configuration places the schema copy outside the output folder. The error gives a line but,
// unlike the others, no file name.
TEST_F(GenerateCommandTest, ExpressKeepsTheSchemaCopyInsideTheOutput) {
  RunResult const result =
      run("server express " + fixture("generate", "tagged_pets.yaml") + " -o out -c " +
          fixture("generate", "express_schema_copy_outside.json"));
  EXPECT_EQ(result.output,
            "Error reading configuration file (line 5): openapi_schema must be a relative path "
            "inside the output folder\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

TEST_F(GenerateCommandTest, NestjsWritesAnEmptyModuleAndControllerPerTag) {
  RunResult const result =
      run("server nestjs " + fixture("generate", "tagged_pets.yaml") + " -o out");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(result.output, "");
  for (char const* file : {"src/pets/pets.module.ts", "src/pets/pets.controller.ts"}) {
    // ASSERT stops before file_size, which throws for a missing file.
    ASSERT_TRUE(fs::exists(dir_ / "out" / file)) << file;
    EXPECT_EQ(fs::file_size(dir_ / "out" / file), 0U) << file;
  }
}

// The package name "org.acme" becomes the folders org/acme under both main and test sources.
TEST_F(GenerateCommandTest, SpringWritesItsProjectWithTheGivenPackage) {
  RunResult const result = run("server spring " + fixture("generate", "pets.yaml") + " -o out -c " +
                               fixture("generate", "spring_config.yaml") +
                               " --package-name org.acme --package-version 2.0.0");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(readFile(dir_ / "out/src/main/java/org/acme/pets/PetsController.java"),
              HasSubstr("    @GetMapping(\"/pets\")\nvoid handleListPets() {\n"));
  EXPECT_TRUE(fs::exists(dir_ / "out/src/main/java/org/acme/Application.java"));
  EXPECT_TRUE(fs::exists(dir_ / "out/src/test/java/org/acme/pets/PetsControllerTest.java"));
}

// Error-level issues end the run with status 1 before any file is written.
TEST_F(GenerateCommandTest, SpringStopsOnErrorIssuesWithStatusOne) {
  // Without a configuration file operations are grouped by tag and cannot be named.
  RunResult const result = run("server spring " + fixture("generate", "pets.yaml") + " -o out");
  EXPECT_THAT(result.output, HasSubstr("Operation get '/pets' could not be grouped"));
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

// The error names the line of the repeated item and, as in the express case, no file name.
TEST_F(GenerateCommandTest, SpringConfigurationErrorsNameTheLine) {
  RunResult const result = run("server spring " + fixture("generate", "pets.yaml") + " -o out -c " +
                               fixture("generate", "spring_bad_grouping.json"));
  // The repeated item, on the second line of the list.
  EXPECT_EQ(result.output, "Error reading configuration file (line 7): Element already exists\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

// An upper-case package name is refused and printed back quoted.
TEST_F(GenerateCommandTest, SpringRefusesAnInvalidPackageName) {
  RunResult const result =
      run("server spring " + fixture("generate", "pets.yaml") + " -o out -c " +
          fixture("generate", "spring_config.yaml") + " --package-name Org.Acme");
  EXPECT_EQ(result.output, "Invalid package name: 'Org.Acme'\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(wroteNothing());
}

}  // namespace
