#pragma once

// Runs the built corvane program for the end-to-end tests of the commands.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ios>
#include <map>
#include <string>
#include <string_view>

#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::cli_test {

using RunResult = test_support::ProgramRun;

// The folder of the command tests' fixtures.
inline std::filesystem::path dataDir() { return test_support::sourcePath(CORVANE_CLI_TEST_DIR); }

// A fixture in `folder` of that folder, as the absolute path the program is given.
inline std::string fixture(std::string_view folder, std::string_view name) {
  return std::filesystem::canonical(dataDir() / folder / name).string();
}

// Runs corvane in the test's own folder (or `directory`, itself made by the test in that folder).
inline RunResult runCli(std::string const& arguments,
                        std::filesystem::path const& directory = test_support::testFolder()) {
  return test_support::runProgram(test_support::buildPath(CORVANE_BIN), arguments, directory);
}

// Runs corvane as runCli does, with its stack limited to `stackKilobytes`.
inline RunResult runCliWithStack(
    std::string const& arguments, std::size_t stackKilobytes,
    std::filesystem::path const& directory = test_support::testFolder()) {
  return test_support::runProgramWithStack(test_support::buildPath(CORVANE_BIN), arguments,
                                           stackKilobytes, directory);
}

// The whole file, read in one piece into a string of its size: a growing stream buffer would copy
// and touch several times the pages of a large file (the program itself is over 100 MB). Empty
// when the file cannot be read.
inline std::string readFile(std::filesystem::path const& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::streamoff const size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size < 0) return {};
  std::string content(static_cast<std::size_t>(size), '\0');
  file.seekg(0);
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(file.gcount()));
  return content;
}

// Everything below the folder but the trace file, each run's own: kind, permissions, link target
// and content, keyed by the path relative to the folder.
inline std::map<std::string, std::string> snapshot(std::filesystem::path const& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    std::string const name = fs::relative(entry.path(), folder).string();
    if (name == ".corvane.telemetry") continue;
    auto const perms = static_cast<unsigned>(entry.symlink_status().permissions());
    if (entry.is_symlink()) {
      entries[name] = "link " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "folder " + std::to_string(perms);
    } else {
      entries[name] = "file " + std::to_string(perms) + " " + readFile(entry.path());
    }
  }
  return entries;
}

}  // namespace corvane::cli_test
