/*
 * Checks the NestJS plugin end to end. Each test runs a full Generator on a YAML document from the
 * test data folder into the test's own "out" folder, then compares the files written there, with
 * their sizes, to an expected map.
 */
#include "corvane/openapi_generator_server_nestjs/plugin.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi_generator/generator.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::server_nestjs {
namespace {

namespace fs = std::filesystem;

using ::testing::IsEmpty;

// Test documents are resolved against the test data folder, so the tests do not depend on the
// working directory.
std::string dataFile(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_SERVER_NESTJS_TEST_DIR) / name)
      .string();
}

// Every regular file below `root` with its size, by path relative to it.
std::map<std::string, std::uintmax_t> filesBelow(fs::path const& root) {
  std::map<std::string, std::uintmax_t> files;
  // A run that writes nothing may leave no output folder, which counts as no files.
  if (!fs::exists(root)) return files;
  for (auto const& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      // generic_string gives "/" separators on every platform, so the expected keys hold on
      // Windows too.
      files.emplace(fs::relative(entry.path(), root).generic_string(), entry.file_size());
    }
  }
  return files;
}

struct NestRun {
  std::map<std::string, std::uintmax_t> files;
  std::string output;
};

// Runs the target into "out" of the test's folder and catches what it prints.
NestRun run(std::string const& document, std::optional<std::string> const& config = {}) {
  // The plugin is given the output path directly, as a generator configuration would set it.
  fs::path const output = test_support::testFolder() / "out";
  Generator generator;
  generator.setInputPath(document);
  if (config) generator.setConfigFilePath(*config);
  generator.addPlugin(std::make_unique<Plugin>(generator.context()))
      ->setOutputPath(output.string());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Both streams are captured before the run and read right after it, so anything printed during
  // generation ends up in result.output.
  generator.run();
  NestRun result;
  result.output = ::testing::internal::GetCapturedStdout();
  result.output += ::testing::internal::GetCapturedStderr();
  result.files = filesBelow(output);
  return result;
}

// Every size is zero because the parts write no code. Each module of layout.yaml contributes one
// controller and one module file.
std::map<std::string, std::uintmax_t> const kLayout{
    {"src/.controller.ts", 0},
    {"src/.module.ts", 0},
    {"src/default/default.controller.ts", 0},
    {"src/default/default.module.ts", 0},
    {"src/get_user/get_user.controller.ts", 0},
    {"src/get_user/get_user.module.ts", 0},
    {"src/list_ghosts/list_ghosts.controller.ts", 0},
    {"src/list_ghosts/list_ghosts.module.ts", 0},
    {"src/pets/pets.controller.ts", 0},
    {"src/pets/pets.module.ts", 0},
    {"src/store_orders/store_orders.controller.ts", 0},
    {"src/store_orders/store_orders.module.ts", 0},
};

// The plugin must also stay silent: anything it prints to stdout or stderr fails the test.
TEST(NestjsPlugin, WritesAnEmptyModuleAndControllerPerModuleSilently) {
  NestRun const result = run(dataFile("layout.yaml"));
  EXPECT_EQ(result.files, kLayout);
  EXPECT_THAT(result.output, IsEmpty());
}

// A configuration file is read but changes no file.
TEST(NestjsPlugin, ConfigurationChangesNothing) {
  EXPECT_EQ(run(dataFile("layout.yaml"), dataFile("config.yaml")).files, kLayout);
}

// "con" and "lpt1" are device names and get "_" appended, while "console" is not one and stays as
// it is.
TEST(NestjsPlugin, ModuleNamedAsADeviceGetsASuffix) {
  std::map<std::string, std::uintmax_t> const expected{
      {"src/con_/con_.controller.ts", 0},       {"src/con_/con_.module.ts", 0},
      {"src/console/console.controller.ts", 0}, {"src/console/console.module.ts", 0},
      {"src/lpt1_/lpt1_.controller.ts", 0},     {"src/lpt1_/lpt1_.module.ts", 0},
  };
  EXPECT_EQ(run(dataFile("device_names.yaml")).files, expected);
}

// With no operations, no part is added and the output folder has no file.
TEST(NestjsPlugin, DocumentWithoutOperationsWritesNoFile) {
  EXPECT_THAT(run(dataFile("no_operations.yaml")).files, IsEmpty());
}

}  // namespace
}  // namespace corvane::openapi_generator::server_nestjs
