#pragma once

// Runs a built program the way a user does, each test in a folder of its own: every run leaves its
// trace file in the working folder, so tests that shared one would read each other's.

#include <cstddef>
#include <filesystem>
#include <string>

namespace corvane::test_support {

struct ProgramRun {
  int status;          // the exit status; -1 when the program did not exit normally
  std::string output;  // standard output only: standard error passes to the test log
};

// A fresh temporary folder for the running test, made on first use and removed when the test
// ends. Later calls within the same test return the same folder.
std::filesystem::path const& testFolder();

// Runs `program arguments` through the shell in `folder` (by default the test's folder).
// `arguments` may hold redirections.
ProgramRun runProgram(std::filesystem::path const& program, std::string const& arguments,
                      std::filesystem::path const& folder = testFolder());

// Runs as runProgram does, with the stack of the program limited to `stackKilobytes`: a walk that
// nests once per element of a long input then ends by a signal, long before the element counts of
// the largest real documents would show it under the default 8 MB.
ProgramRun runProgramWithStack(std::filesystem::path const& program, std::string const& arguments,
                               std::size_t stackKilobytes,
                               std::filesystem::path const& folder = testFolder());

}  // namespace corvane::test_support
