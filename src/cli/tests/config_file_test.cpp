/*
 * Unit tests for ConfigFile, fed from in-memory text or from fixture files. They cover the version
 * check with its messages and positions, the shape checks on command sections and custom formats,
 * and loading by file extension. They also cover the state left after a failed load or when
 * nothing was loaded. loadText wraps the stream form of load so that each case can be a string
 * literal.
 */
#include "corvane/cli/config_file.h"

#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::cli {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::string const kDataDir = test_support::sourcePath(CORVANE_CLI_TEST_DIR).string();

void loadText(ConfigFile& config, std::string const& text, FileFormat format = FileFormat::JSON) {
  std::istringstream input(text);
  config.load(input, format);
}

struct VersionCase {
  char const* name;
  char const* text;
  FileFormat format;
  char const* message;
  Pos pos;
};

// Positions are line and column. A missing version points at the root's first character, 1:1. A
// wrong version points at its value: 2:14 is the opening quote after two spaces of indent and
// "version": with its space. The YAML case has an invalid position, so only its message is
// compared.
VersionCase const kVersionCases[] = {
    {"NoVersion", "{\"commands\": {}}", FileFormat::JSON, "Missing configuration version.", {1, 1}},
    {"NumberVersion",
     "{\"version\": 1.0}",
     FileFormat::JSON,
     "Missing configuration version.",
     {1, 1}},
    {"RootIsNotAnObject", "[\"1.0\"]", FileFormat::JSON, "Missing configuration version.", {1, 1}},
    {"OtherVersion",
     "{\n  \"version\": \"1.1\"\n}",
     FileFormat::JSON,
     "Unsupported configuration version: '1.1'.",
     {2, 14}},
    {"OtherVersionInYaml", "version: '2.0'\n", FileFormat::YAML,
     "Unsupported configuration version: '2.0'.", Pos::invalid()},
};

class ConfigVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ConfigVersionTest, RejectsWithMessageAndPosition) {
  ConfigFile config;
  try {
    loadText(config, GetParam().text, GetParam().format);
    FAIL() << "no error";
  } catch (ConfigFileError const& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
    if (GetParam().pos.isSet()) {
      EXPECT_EQ(error.pos, GetParam().pos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, ConfigVersionTest, ::testing::ValuesIn(kVersionCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ConfigFile, HandsOutCommandSections) {
  ConfigFile config;
  // The diff section is an array, so it is refused only when it is asked for; the lint section is
  // still handed out before that.
  loadText(config, R"({"version": "1.0", "commands": {"lint": {"extends": "x"}, "diff": []}})");
  jv::JV const* lint = config.commandConfig("lint");
  ASSERT_NE(lint, nullptr);
  EXPECT_TRUE(lint->hasProperty("extends"));
  EXPECT_EQ(config.commandConfig("format"), nullptr);
  EXPECT_THAT([&] { config.commandConfig("diff"); },
              ThrowsMessage<ConfigFileError>(StrEq("An object is expected for 'diff'")));
  // A document with no openapi section gives a null format list, not an empty array.
  EXPECT_EQ(config.formatRegistryConfig(), nullptr);
}

TEST(ConfigFile, WithoutCommandsEveryCommandUsesItsDefaults) {
  ConfigFile config;
  loadText(config, "version: '1.0'\n", FileFormat::YAML);
  EXPECT_EQ(config.commandConfig("lint"), nullptr);
}

TEST(ConfigFile, CustomFormatsMustBeAnArray) {
  ConfigFile config;
  loadText(config, R"({"version": "1.0", "openapi": {"custom_formats": []}})");
  ASSERT_NE(config.formatRegistryConfig(), nullptr);
  EXPECT_EQ(config.formatRegistryConfig()->size(), 0u);

  // Loading again into the same object replaces the previous document. Column 32 is the object's
  // brace: after a space, "openapi": { takes columns 2 to 13, and "custom_formats": with its space
  // ends at 31.
  loadText(config, "{\"version\": \"1.0\",\n \"openapi\": {\"custom_formats\": {}}}");
  try {
    config.formatRegistryConfig();
    FAIL() << "no error";
  } catch (ConfigFileError const& error) {
    EXPECT_STREQ(error.what(), "An array is expected for '/openapi/custom_formats'.");
    EXPECT_EQ(error.pos, (Pos{2, 32}));
  }
}

// The reader is chosen by file extension. A .yaml fixture loads, and its lint section is refused
// only on request. A .txt file gives a runtime_error that names the full path.
TEST(ConfigFile, LoadsFilesByExtension) {
  ConfigFile config;
  config.load(kDataDir + "/lint_not_object.yaml");
  EXPECT_THAT([&] { config.commandConfig("lint"); },
              ThrowsMessage<ConfigFileError>(StrEq("An object is expected for 'lint'")));
  EXPECT_THAT([&] { config.load(kDataDir + "/config.txt"); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Unsupported file format: " + kDataDir + "/config.txt")));
}

// The failed parse throws inside the read before doc is assigned, so the earlier document still
// answers.
TEST(ConfigFile, FailedReadKeepsThePreviousDocument) {
  ConfigFile config;
  loadText(config, R"({"version": "1.0", "commands": {"lint": {}}})");
  EXPECT_ANY_THROW(loadText(config, "{\"version\": "));
  EXPECT_NE(config.commandConfig("lint"), nullptr);
}

// With no document, checkVersion finds no root, so it reports a missing version without a
// position.
TEST(ConfigFile, NothingLoadedMeansNothingConfigured) {
  ConfigFile config;
  EXPECT_EQ(config.commandConfig("lint"), nullptr);
  EXPECT_EQ(config.formatRegistryConfig(), nullptr);
  EXPECT_THAT([&] { config.checkVersion(); },
              ThrowsMessage<ConfigFileError>(StrEq("Missing configuration version.")));
}

}  // namespace
}  // namespace corvane::cli
