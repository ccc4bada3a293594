#pragma once

// Runs the built corvane program for the end-to-end tests of the commands.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace corvane::cli_test {

struct RunResult {
  int status;
  std::string output;
};

// Standard output only; standard error passes through to the test log unless redirected. The
// trace file goes to the working directory: `directory` keeps it apart from other tests' runs.
inline RunResult runCli(std::string const& arguments,
                        std::filesystem::path const& directory = ".") {
  std::string const command =
      "cd '" + directory.string() + "' && " + std::string(CORVANE_BIN) + " " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), read);
  }
  int const status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

inline std::string readFile(std::filesystem::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace corvane::cli_test
