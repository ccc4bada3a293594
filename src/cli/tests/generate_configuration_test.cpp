// Every target that takes a configuration file meets the same malformed configurations and gives
// the same outcome: one table of cases, run for every target it concerns. A refused run leaves
// nothing behind; a configuration without usable settings for a target acts as none.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace {

namespace fs = std::filesystem;

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

struct Target {
  char const* name;
  char const* command;     // with the options the target needs besides -c and -o
  char const* output;      // what -o names
  char const* section;     // its key below "/commands/generate"
  char const* key;         // a member of its section, given a value of the wrong kind below
  char const* keyMessage;  // how that is reported
  bool copiesDocument;     // reads "openapi_schema"
  bool takesTranslations;
};

Target const kTargets[] = {
    {"Data", "data -p /components/schemas/Pet", "out.json", "data", "minimum",
     "A numeric value is expected for 'minimum'.", false, false},
    {"DocHtml", "doc html", "out", "doc_html", "search",
     "A boolean value is expected for 'search'.", true, true},
    {"ClientFetch", "client fetch", "out", "client_fetch", nullptr, nullptr, false, false},
    {"ServerExpress", "server express", "out", "server_express", "app_object",
     "A boolean value is expected for 'app_object'.", true, false},
    {"ServerSpring", "server spring", "out", "server_spring", "service_classes",
     "A boolean value is expected for 'service_classes'.", false, false},
    {"ServerNestjs", "server nestjs", "out", "server_nestjs", nullptr, nullptr, false, false},
    {"ServerFastify", "server fastify", "out", "server_fastify", nullptr, nullptr, false, false},
};

// Each case writes the configuration file (or a translation file) for a target and says what the
// run must give.
enum class Outcome {
  Refused,        // status 1, exactly `message` and a line break, nothing written
  RefusedPrefix,  // the same, `message` being the start of the output
  AsWithoutIt,    // the same output, status and files as with a configuration of no settings
  Accepted,       // status 0, the copy of the document at `message`
};

enum class Applies { AllTargets, ReadingASection, CopyingTheDocument, TakingTranslations };

struct ConfigurationCase {
  char const* name;
  Applies applies;
  char const* file;  // the configuration file, or the translation file for TakingTranslations
  // The text; "@S" stands for the target's section key, "@K" for its key of the wrong kind.
  char const* text;
  Outcome outcome;
  char const* message;  // "@M" stands for the target's message about its key
};

ConfigurationCase const kConfigurationCases[] = {
    {"EmptyFile", Applies::AllTargets, "config.yaml", "", Outcome::Refused,
     "Missing configuration version."},
    {"BlankFile", Applies::AllTargets, "config.yaml", "  \n\n", Outcome::Refused,
     "Missing configuration version."},
    {"CommentOnlyFile", Applies::AllTargets, "config.yaml", "# settings to come\n",
     Outcome::Refused, "Missing configuration version."},
    {"SectionNotAnObject", Applies::AllTargets, "config.json",
     R"({"version": "1.0", "commands": {"generate": {"@S": [1, 2]}}})", Outcome::AsWithoutIt,
     nullptr},
    {"GenerateNotAnObject", Applies::AllTargets, "config.json",
     R"({"version": "1.0", "commands": {"generate": "@S"}})", Outcome::AsWithoutIt, nullptr},
    {"CommandsNotAnObject", Applies::AllTargets, "config.json",
     R"({"version": "1.0", "commands": [1, 2]})", Outcome::AsWithoutIt, nullptr},
    {"RootNotAnObject", Applies::AllTargets, "config.yaml", "- version\n", Outcome::AsWithoutIt,
     nullptr},
    // The value stands on line 6, its section opens on line 4.
    {"KeyOfTheWrongKindInJson", Applies::ReadingASection, "config.json",
     "{\n  \"version\": \"1.0\",\n  \"commands\": {\"generate\": {\n    \"@S\": {\n"
     "      \"unknown\": 1,\n      \"@K\": \"yes\"}}}}\n",
     Outcome::Refused, "Error reading configuration file (line 6): @M"},
    {"KeyOfTheWrongKindInYaml", Applies::ReadingASection, "config.yaml",
     "version: \"1.0\"\ncommands:\n  generate:\n    @S:\n      unknown: 1\n      @K: [yes]\n",
     Outcome::Refused, "Error reading configuration file (line 6): @M"},
    {"CopyUnderARelativePath", Applies::CopyingTheDocument, "config.yaml",
     "version: \"1.0\"\ncommands:\n  generate:\n    @S:\n      openapi_schema: ./api.yaml\n",
     Outcome::Accepted, "out/api.yaml"},
    {"CopyOutsideTheOutput", Applies::CopyingTheDocument, "config.json",
     "{\"version\": \"1.0\", \"commands\": {\"generate\": {\"@S\": {\n"
     "\"openapi_schema\": \"../api.yaml\"}}}}",
     Outcome::Refused,
     "Error reading configuration file (line 2): openapi_schema must be a relative path inside "
     "the output folder"},
    {"CopyAtAnAbsolutePath", Applies::CopyingTheDocument, "config.json",
     "{\"version\": \"1.0\", \"commands\": {\"generate\": {\"@S\": {\n"
     "\"openapi_schema\": \"/tmp/api.yaml\"}}}}",
     Outcome::Refused,
     "Error reading configuration file (line 2): openapi_schema must be a relative path inside "
     "the output folder"},
    {"CopyOverAGeneratedFolder", Applies::CopyingTheDocument, "config.yaml",
     "commands:\n  generate:\n    @S:\n      openapi_schema: src\n", Outcome::RefusedPrefix,
     "The schema copy out/src clashes with the generated file out/src/"},
    {"CopyOverAGeneratedFile", Applies::CopyingTheDocument, "config.yaml",
     "commands:\n  generate:\n    @S:\n      openapi_schema: package.json\n", Outcome::Refused,
     "The schema copy out/package.json clashes with the generated file out/package.json"},
    {"EmptyTranslationFile", Applies::TakingTranslations, "de.yaml", "", Outcome::Refused,
     "de.yaml: Invalid locale data"},
    {"TranslationFileNotAnObject", Applies::TakingTranslations, "de.yaml", "- Titel\n",
     Outcome::Refused, "de.yaml: Invalid locale data"},
    {"TranslationOfTheWrongKind", Applies::TakingTranslations, "de.yaml", "/info/title: [1]\n",
     Outcome::Refused, "de.yaml: Invalid literal for key: /info/title"},
};

bool applies(ConfigurationCase const& row, Target const& target) {
  switch (row.applies) {
    case Applies::AllTargets:
      return true;
    case Applies::ReadingASection:
      return target.key != nullptr;
    case Applies::CopyingTheDocument:
      return target.copiesDocument;
    case Applies::TakingTranslations:
      return target.takesTranslations;
  }
  return false;
}

std::string replaced(std::string text, std::string const& mark, char const* by) {
  if (by == nullptr) return text;
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), by);
    at += std::string(by).size();
  }
  return text;
}

struct Param {
  ConfigurationCase row;
  Target target;
};

std::vector<Param> params() {
  std::vector<Param> all;
  for (ConfigurationCase const& row : kConfigurationCases) {
    for (Target const& target : kTargets) {
      if (applies(row, target)) all.push_back({row, target});
    }
  }
  return all;
}

// Every file below `root`, relative to it.
std::set<std::string> filesBelow(fs::path const& root) {
  std::set<std::string> found;
  for (auto const& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().filename() != ".corvane.telemetry") {
      found.insert(fs::relative(entry.path(), root).string());
    }
  }
  return found;
}

class GenerateConfigurationTest : public ::testing::TestWithParam<Param> {
 protected:
  // Runs the target in `folder` (made inside the test's folder) with the document copied there.
  RunResult run(fs::path const& folder, std::string const& options) const {
    fs::create_directories(folder);
    fs::copy_file(corvane::cli_test::dataDir() / "generate" / "pet_store.yaml",
                  folder / "api.yaml");
    Target const& target = GetParam().target;
    return runCli(
        std::string("generate ") + target.command + " api.yaml -o " + target.output + " " + options,
        folder);
  }

  static void write(fs::path const& path, std::string const& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path const& dir_ = corvane::test_support::testFolder();
};

TEST_P(GenerateConfigurationTest, GivesTheSameOutcomeForEveryTarget) {
  ConfigurationCase const& row = GetParam().row;
  Target const& target = GetParam().target;
  fs::path const folder = dir_ / "run";
  fs::create_directories(folder);
  write(folder / row.file, replaced(replaced(row.text, "@S", target.section), "@K", target.key));
  std::string const option = row.applies == Applies::TakingTranslations
                                 ? std::string("--i18n de=") + row.file
                                 : std::string("-c ") + row.file;
  RunResult const result = run(folder, option);
  std::string const message =
      row.message == nullptr ? "" : replaced(row.message, "@M", target.keyMessage);

  std::set<std::string> const inputs = {"api.yaml", row.file};
  switch (row.outcome) {
    case Outcome::Refused:
      EXPECT_EQ(result.output, message + "\n");
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(filesBelow(folder), inputs);
      break;
    case Outcome::RefusedPrefix:
      EXPECT_THAT(result.output, ::testing::StartsWith(message));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(filesBelow(folder), inputs);
      break;
    case Outcome::AsWithoutIt: {
      fs::path const plain = dir_ / "plain";
      fs::create_directories(plain);
      write(plain / row.file, row.file == std::string("config.json") ? R"({"version": "1.0"})"
                                                                     : "version: \"1.0\"\n");
      RunResult const expected = run(plain, option);
      EXPECT_EQ(result.output, expected.output);
      EXPECT_EQ(result.status, expected.status);
      EXPECT_EQ(filesBelow(folder), filesBelow(plain));
      break;
    }
    case Outcome::Accepted:
      EXPECT_EQ(result.output, "");
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(readFile(folder / message), readFile(folder / "api.yaml"));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateConfigurationTest, ::testing::ValuesIn(params()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.row.name) + "_" +
                                  paramInfo.param.target.name;
                         });

}  // namespace
