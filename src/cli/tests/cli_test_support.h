#pragma once

// Runs the built corvane program for the end-to-end tests of the commands.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::cli_test {

using RunResult = test_support::ProgramRun;

// The folder of the command tests' fixtures.
inline std::filesystem::path dataDir() { return test_support::sourcePath(CORVANE_CLI_TEST_DIR); }

// Runs corvane in the test's own folder (or `directory`, itself made by the test in that folder).
inline RunResult runCli(std::string const& arguments,
                        std::filesystem::path const& directory = test_support::testFolder()) {
  return test_support::runProgram(test_support::buildPath(CORVANE_BIN), arguments, directory);
}

inline std::string readFile(std::filesystem::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace corvane::cli_test
