// `corvane generate` over a file-size limit (ulimit -f), which is a full disk to the program: the
// write that crosses it fails with a message naming the file and the system's reason and a
// non-zero exit, the file it would have replaced stays whole, no temporary file is left, nothing
// appears outside the output, and a run that made or replaced anything says that the output is
// incomplete. A run ended by SIGINT or SIGTERM while it writes leaves no temporary file either,
// each file old or new and whole, and ends as the signal ends a process.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_test_support.h"

// Named, as the test sources are compiled in batches.
namespace full_disk {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using corvane::cli_test::snapshot;

// A document whose operations make some generated files far larger than the limit below, while
// most stay far smaller. `summary` changes every operation, so that two runs write different files;
// its one value is constant, so that two runs of the same document write the same files.
std::string manyOperations(std::string const& summary) {
  std::string paths;
  for (int i = 0; i < 150; ++i) {
    std::string const number = std::to_string(i);
    paths += (i == 0 ? "" : ",") + std::string("\"/pets/p") + number + "\":{\"get\":{" +
             "\"operationId\":\"getPet" + number + "\",\"summary\":\"" + summary +
             "\",\"description\":\"" + summary + " " + summary +
             "\",\"responses\":{\"200\":{\"description\":\"The pet\",\"content\":{"
             "\"application/json\":{\"schema\":{\"$ref\":\"#/components/schemas/Pet\"}}}}}}}";
  }
  return "{\"openapi\":\"3.0.3\",\"info\":{\"title\":\"Many\",\"version\":\"1\"},\"paths\":{" +
         paths +
         "},\"components\":{\"schemas\":{\"Pet\":{\"type\":\"object\",\"properties\":{\"name\":"
         "{\"type\":\"string\",\"enum\":[\"Rex\"]}}}}}}";
}

// Each file is the old one or the new one, whole, and nothing changed outside the output `place`:
// a run of the new document into "reference" (with the extension of `place`) wrote the new ones.
void expectEachFileOldOrNew(std::map<std::string, std::string> const& before,
                            std::map<std::string, std::string> const& after,
                            std::string const& place) {
  std::string const reference = "reference" + fs::path(place).extension().string();
  for (auto const& [name, state] : after) {
    bool const inTheOutput = name == place || name.starts_with(place + "/");
    auto const old = before.find(name);
    bool const kept = old != before.end() && old->second == state;
    if (!inTheOutput || kept) {
      EXPECT_TRUE(kept) << name << " changed";
      continue;
    }
    std::string const newName = reference + name.substr(place.size());
    EXPECT_TRUE(after.contains(newName) && after.at(newName) == state) << name << " is no file "
                                                                       << "of either run";
  }
  for (auto const& [name, state] : before) EXPECT_TRUE(after.contains(name)) << name << " gone";
}

struct Target {
  char const* name;
  std::string command;   // the target with its options, before the document
  std::string output;    // what -o names
  std::string crossing;  // the file whose write crosses the limit
  bool crossingIsFirst;  // so that only the folders made for it change a new output
};

std::vector<Target> const kTargets = {
    {"ClientFetch", "client fetch", "out", "out/src/actions.ts", true},
    {"DocHtml", "doc html", "out", "out/src/components/sidebar/Operations.astro", false},
    {"Data", "data -p /components/schemas/Pet -n 2000", "out.json", "out.json", true},
};

struct FullDiskRun {
  Target target;
  bool overAnOldOutput;
};

void PrintTo(FullDiskRun const& run, std::ostream* out) {
  *out << run.target.name << (run.overAnOldOutput ? "OverAnOldOutput" : "IntoANewOutput");
}

std::vector<FullDiskRun> fullDiskRuns() {
  std::vector<FullDiskRun> runs;
  for (Target const& target : kTargets) {
    runs.push_back({target, false});
    runs.push_back({target, true});
  }
  return runs;
}

class GenerateFullDiskTest : public ::testing::TestWithParam<FullDiskRun> {
 protected:
  RunResult generate(std::string const& document, std::string const& output) const {
    return runCli("generate " + GetParam().target.command + " " + document + " -o " + output +
                  " 2>&1");
  }

  // The same run under a limit of 32 blocks (16 KiB, or 32 KiB where a block is 1024 bytes).
  RunResult generateOverTheLimit(std::string const& document) const {
    std::string const program = corvane::test_support::buildPath(CORVANE_BIN).string();
    return corvane::test_support::runProgram(
        "/bin/sh", "-c 'ulimit -f 32 && exec \"$0\" \"$@\"' '" + program + "' generate " +
                       GetParam().target.command + " " + document + " -o " +
                       GetParam().target.output + " 2>&1");
  }

  fs::path const& folder_ = corvane::test_support::testFolder();
};

TEST_P(GenerateFullDiskTest, FailsWithAMessageAndKeepsEveryFileWhole) {
  Target const& target = GetParam().target;
  std::ofstream(folder_ / "old.json") << manyOperations("Reads one pet");
  std::ofstream(folder_ / "new.json") << manyOperations("Reads one pet of the store, in full");
  // What the run would write without the limit, apart from its output.
  ASSERT_EQ(generate("new.json", "reference" + fs::path(target.output).extension().string()).status,
            0);
  if (GetParam().overAnOldOutput) {
    ASSERT_EQ(generate("old.json", target.output).status, 0);
  }
  auto const before = snapshot(folder_);

  RunResult const result = generateOverTheLimit("new.json");

  bool const writesAFolder = target.output != target.crossing;
  bool const changedIt = writesAFolder && !(target.crossingIsFirst && GetParam().overAnOldOutput);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "Failed to write file: " + target.crossing + " (File too large)" +
                               (changedIt ? " (the output folder out is incomplete)" : "") + "\n");
  expectEachFileOldOrNew(before, snapshot(folder_), target.output);
}

INSTANTIATE_TEST_SUITE_P(Targets, GenerateFullDiskTest, ::testing::ValuesIn(fullDiskRuns()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.target.name) +
                                  (paramInfo.param.overAnOldOutput ? "OverAnOldOutput"
                                                                   : "IntoANewOutput");
                         });

// The temporary files below the folder.
std::vector<std::string> temporaryFiles(fs::path const& folder) {
  std::vector<std::string> names;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    std::string const name = entry.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) names.push_back(name);
  }
  return names;
}

// The program, run by `arguments` in `folder` with its output discarded, as a shell starts it but
// with stop_mid_write.cpp loaded, so that it stops itself as it is about to close its third
// temporary file; killed and reaped at the end of the test unless it ended before.
class StoppingRun {
 public:
  StoppingRun(fs::path const& folder, std::vector<std::string> const& arguments) {
    std::string const program = corvane::test_support::buildPath(CORVANE_BIN).string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment{
        "LD_PRELOAD=" + corvane::test_support::buildPath(CORVANE_STOP_MID_WRITE).string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (!std::string_view(*entry).starts_with("LD_PRELOAD=")) environment.emplace_back(*entry);
    }
    // Made before the fork: the child calls only what is safe there.
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(environment);
    pid_ = ::fork();
    if (pid_ != 0) return;
    // As a shell starts it: what the test program inherited or set does not count.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int const nowhere = ::open("/dev/null", O_WRONLY);
    if (::chdir(folder.c_str()) == 0 && ::dup2(nowhere, 1) == 1 && ::dup2(nowhere, 2) == 2) {
      ::execve(program.c_str(), argv.data(), envp.data());
    }
    ::_exit(127);
  }
  ~StoppingRun() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  StoppingRun(StoppingRun const&) = delete;
  StoppingRun& operator=(StoppingRun const&) = delete;

  // Waits until the program stops or ends, and gives its status.
  int wait() {
    int status = 0;
    if (::waitpid(pid_, &status, WUNTRACED) != pid_) return -1;
    if (!WIFSTOPPED(status)) pid_ = -1;
    return status;
  }
  // Sends `signal` to the stopped program, then lets it go on.
  void interrupt(int signal) const {
    ::kill(pid_, signal);
    ::kill(pid_, SIGCONT);
  }

 private:
  static std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
};

class GenerateInterruptTest : public ::testing::TestWithParam<int> {};

TEST_P(GenerateInterruptTest, LeavesNoTemporaryFileAndKeepsEveryFileWhole) {
  fs::path const& folder = corvane::test_support::testFolder();
  std::ofstream(folder / "old.json") << manyOperations("Reads one pet");
  std::ofstream(folder / "new.json") << manyOperations("Reads one pet of the store, in full");
  ASSERT_EQ(runCli("generate client fetch new.json -o reference").status, 0);
  ASSERT_EQ(runCli("generate client fetch old.json -o out").status, 0);
  auto const before = snapshot(folder);

  StoppingRun run(folder, {"generate", "client", "fetch", "new.json", "-o", "out"});
  int const stopped = run.wait();
  ASSERT_TRUE(WIFSTOPPED(stopped)) << "the run ended before its third file: " << stopped;
  // The point of the interrupt: a temporary file written, not yet renamed.
  ASSERT_EQ(temporaryFiles(folder).size(), 1U);
  run.interrupt(GetParam());
  int const ended = run.wait();

  EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == GetParam()) << "ended with " << ended;
  EXPECT_THAT(temporaryFiles(folder), ::testing::IsEmpty());
  expectEachFileOldOrNew(before, snapshot(folder), "out");
}

INSTANTIATE_TEST_SUITE_P(Signals, GenerateInterruptTest, ::testing::Values(SIGINT, SIGTERM),
                         [](auto const& paramInfo) {
                           return paramInfo.param == SIGINT ? "Int" : "Term";
                         });

}  // namespace
}  // namespace full_disk
