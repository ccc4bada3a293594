/*
 * Runs programs through the shell with popen inside a per-test temporary folder and collects
 * standard output and the exit status. testFolder makes the folder on first use. On its first call
 * in the process it also registers a GoogleTest listener. At each test end, that listener removes
 * the folder and clears the shared path, so the next test's first call makes a new folder.
 */
#include "corvane/test_support/program_run.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace corvane::test_support {
namespace {

namespace fs = std::filesystem;

// Removes the test's folder when the test ends, whatever its outcome.
class FolderRemover final : public ::testing::EmptyTestEventListener {
 public:
  explicit FolderRemover(fs::path* folder) : folder_(folder) {}
  void OnTestEnd(::testing::TestInfo const&) override {
    if (folder_->empty()) return;
    std::error_code ignored;
    fs::remove_all(*folder_, ignored);
    folder_->clear();
  }

 private:
  fs::path* folder_;
};

fs::path makeFolder() {
  // mkdtemp fills in the six X characters in place, which is why the pattern is a writable string.
  std::string pattern = (fs::temp_directory_path() / "corvane-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
  }
  return fs::canonical(pattern);
}

ProgramRun runShellCommand(std::string const& command) {
  FILE* const pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), read);
  }
  int const status = ::pclose(pipe);
  // pclose returns a wait status: WEXITSTATUS is read only when the shell exited normally, and any
  // other ending becomes -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace

fs::path const& testFolder() {
  static fs::path folder;
  // The lambda runs once per process, so only one listener is ever added, however many tests call
  // this.
  static bool const listening = [] {
    // The listeners list owns what it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FolderRemover(&folder));
    return true;
  }();
  (void)listening;
  if (folder.empty()) folder = makeFolder();
  return folder;
}

ProgramRun runProgram(fs::path const& program, std::string const& arguments,
                      fs::path const& folder) {
  return runShellCommand("cd '" + folder.string() + "' && '" + program.string() + "' " + arguments);
}

ProgramRun runProgramWithStack(fs::path const& program, std::string const& arguments,
                               std::size_t stackKilobytes, fs::path const& folder) {
  // ulimit runs in the same shell just before the program, so the limit applies to that program
  // and not to the test process.
  return runShellCommand("cd '" + folder.string() + "' && ulimit -s " +
                         std::to_string(stackKilobytes) + " && '" + program.string() + "' " +
                         arguments);
}

}  // namespace corvane::test_support
