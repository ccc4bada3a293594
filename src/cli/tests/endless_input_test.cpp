// Inputs that never end or are no text, in every role a file plays (document, configuration,
// translation): the program stops reading at the first NUL byte or past its size limit, names the
// file, exits with 1 and leaves an earlier output as it was. A FIFO is read to its end, not taken
// as empty.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_test_support.h"
#include "corvane/test_support/feed.h"
#include "corvane/test_support/file_tree.h"

// Named, as the test sources are compiled in batches.
namespace endless_input {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::fixture;
using corvane::cli_test::readFile;
using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

// A FIFO of the test's folder into which a thread writes `text`, `times` times or with 0 until the
// reader is gone.
class FedFifo {
 public:
  FedFifo(fs::path path, std::string text, std::size_t times) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) return;
    feeder_ = std::thread([this, text = std::move(text), times] {
      int const input = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
      if (input >= 0) {
        corvane::test_support::feed(input, text, times, &stop_);
        ::close(input);
      }
      done_ = true;
    });
  }
  FedFifo(FedFifo const&) = delete;
  FedFifo& operator=(FedFifo const&) = delete;
  // A feeder that the program left waiting (for a reader, or for room in the FIFO) is let go: this
  // end opens the FIFO and drains it until the feeder sees that it must stop.
  ~FedFifo() {
    if (!feeder_.joinable()) return;
    stop_ = true;
    int const reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    char block[4096];
    while (!done_ && reader >= 0) (void)::read(reader, block, sizeof block);
    if (reader >= 0) ::close(reader);
    feeder_.join();
  }

 private:
  fs::path path_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> done_ = false;
  std::thread feeder_;
};

// What stands at the path the command reads.
struct Input {
  char const* name;
  std::function<std::unique_ptr<FedFifo>(fs::path const&)> lay;
  std::string failure;  // after "Cannot read PATH: "
};

std::unique_ptr<FedFifo> nothingToFeed() { return nullptr; }

std::vector<Input> const kInputs = {
    {"LinkToDevZero",
     [](fs::path const& path) {
       fs::create_symlink("/dev/zero", path);
       return nothingToFeed();
     },
     "a NUL byte at line 1, column 1 (the file is not text)"},
    {"NulInTheText",
     [](fs::path const& path) {
       std::ofstream(path, std::ios::binary) << std::string("version: \"1.0\"\ninfo:\0", 21);
       return nothingToFeed();
     },
     "a NUL byte at line 2, column 6 (the file is not text)"},
    {"FifoFedWithNulBytes",
     [](fs::path const& path) {
       return std::make_unique<FedFifo>(path, std::string(1000, 'a') + '\n' + '\0', 0);
     },
     "a NUL byte at line 2, column 1 (the file is not text)"},
    {"FifoFedEndlessly",
     [](fs::path const& path) {
       return std::make_unique<FedFifo>(path, std::string(1 << 16, '#'), 0);
     },
     "it holds more than 256 MiB"},
    {"FileOverTheLimit",
     [](fs::path const& path) {
       std::ofstream(path, std::ios::binary).close();
       fs::resize_file(path, (std::size_t{256} << 20U) + 1);
       return nothingToFeed();
     },
     "it holds more than 256 MiB"},
};

// The role the input plays in a command, and what the command prints before the reader's message.
struct Role {
  char const* name;
  std::string command;  // INPUT stands for the input's name
  std::string before;
};

std::string const kDocument = fixture("generate", "pets.yaml");

std::vector<Role> const kRoles = {
    {"Document", "lint INPUT", "Invalid OpenAPI document INPUT:\n"},
    {"GeneratedDocument", "generate client fetch INPUT -o out",
     "Invalid OpenAPI document INPUT:\n"},
    {"Configuration", "lint " + kDocument + " --config INPUT", ""},
    {"Translation", "generate doc html " + kDocument + " --i18n de=INPUT -o out", ""},
};

std::string replaced(std::string text, std::string const& from, std::string const& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string withInput(std::string const& text, std::string const& input) {
  return replaced(text, "INPUT", input);
}

struct EndlessRun {
  Role role;
  Input input;
};

void PrintTo(EndlessRun const& run, std::ostream* out) { *out << run.role.name << run.input.name; }

std::vector<EndlessRun> endlessRuns() {
  std::vector<EndlessRun> runs;
  for (Role const& role : kRoles) {
    for (Input const& input : kInputs) {
      // Reading 256 MiB takes a while: one role shows it.
      if (std::string(input.name) == "FifoFedEndlessly" && role.name != kRoles[0].name) continue;
      runs.push_back({role, input});
    }
  }
  return runs;
}

class EndlessInputTest : public ::testing::TestWithParam<EndlessRun> {};

TEST_P(EndlessInputTest, StopsWithAMessageNamingTheFile) {
  fs::path const& folder = corvane::test_support::testFolder();
  fs::create_directories(folder / "out");
  std::ofstream(folder / "out" / "old.ts") << "old";
  std::string const input = "input.yaml";
  RunResult result{};
  {
    auto const feeder = GetParam().input.lay(folder / input);
    result = runCli(withInput(GetParam().role.command, input) + " 2>&1");
  }
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, withInput(GetParam().role.before, input) + "Cannot read " + input +
                               ": " + GetParam().input.failure + "\n");
  EXPECT_EQ(corvane::test_support::filesBelow(folder / "out"),
            (std::map<std::string, std::string>{{"old.ts", "old"}}));
}

INSTANTIATE_TEST_SUITE_P(Roles, EndlessInputTest, ::testing::ValuesIn(endlessRuns()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.role.name) +
                                  paramInfo.param.input.name;
                         });

// The same document through a FIFO and from a file: a FIFO reports no size, and is still read
// whole.
TEST(FifoInputTest, IsReadToItsEnd) {
  fs::path const& folder = corvane::test_support::testFolder();
  std::string const document = readFile(kDocument);
  std::ofstream(folder / "file.yaml") << document;
  RunResult const fromAFile = runCli("lint file.yaml 2>&1");
  RunResult fromAFifo{};
  {
    FedFifo const feeder(folder / "fifo.yaml", document, 1);
    fromAFifo = runCli("lint fifo.yaml 2>&1");
  }
  EXPECT_EQ(fromAFifo.status, 0) << fromAFifo.output;
  EXPECT_EQ(fromAFifo.output, replaced(fromAFile.output, "file.yaml", "fifo.yaml"));
}

}  // namespace
}  // namespace endless_input
