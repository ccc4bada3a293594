// Writes below an output root: each folder is opened relative to its already opened parent without
// following a symbolic link, at the moment its file is written, and each file replaces the old one
// whole or not at all.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/foundation/interrupted_write.h"
#include "corvane/test_support/file_tree.h"
#include "corvane/test_support/program_run.h"
#include "message_of.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using foundation_test::messageOf;

using test_support::filesBelow;

void writeText(fs::path const& path, std::string const& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The working folder is the test's own while it runs, so that the paths below are relative, as a
// user gives them.
class OutputWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(test_support::testFolder());
  }
  void TearDown() override { fs::current_path(previous_); }

  // What an earlier run left, and a place outside the output that must stay as it is.
  static void layOldOutput() {
    fs::create_directories("out/src/deep");
    writeText("out/a.ts", "old a");
    writeText("out/src/b.ts", "old b");
    writeText("out/src/deep/c.ts", "old c");
    fs::create_directories("elsewhere");
    writeText("elsewhere/victim", "kept");
  }

  fs::path previous_;
  LocalFileSystem files_;
};

// What someone does in the output folder between the run's first file and its next one.
struct SwapCase {
  char const* name;
  void (*swap)();
  std::string message;  // empty: the next file is written, where the run began
};

void folderForALink() {
  fs::rename("out/src", "moved");
  fs::create_symlink("../elsewhere", "out/src");
}
void deeperFolderForALink() {
  fs::rename("out/src/deep", "moved");
  fs::create_symlink("../../elsewhere", "out/src/deep");
}
void fileForALink() {
  fs::remove("out/src/deep/c.ts");
  fs::create_symlink("../../../elsewhere/victim", "out/src/deep/c.ts");
}
void folderForAFile() {
  fs::rename("out/src", "moved");
  writeText("out/src", "a file");
}
void rootForALink() {
  fs::rename("out", "moved");
  fs::create_symlink("elsewhere", "out");
}

SwapCase const kSwapCases[] = {
    {"FolderForALink", folderForALink, "Cannot write through the symbolic link out/src"},
    {"DeeperFolderForALink", deeperFolderForALink,
     "Cannot write through the symbolic link out/src/deep"},
    {"FileForALink", fileForALink, "Cannot write through the symbolic link out/src/deep/c.ts"},
    {"FolderForAFile", folderForAFile, "Cannot write into out/src: it is not a folder"},
    // The root was opened as the user named it, before the swap: the run stays in it.
    {"RootForALink", rootForALink, ""},
};

class OutputSwapTest : public OutputWriteTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(OutputSwapTest, NeverWritesThroughWhatWasSwappedDuringTheRun) {
  layOldOutput();
  std::vector<std::string> const plan{"out/a.ts", "out/src/deep/c.ts"};
  files_.checkWritable("out", plan);
  files_.setOutputRoot("out");
  files_.mkdirp(plan[0]);
  files_.write(plan[0], "new a");
  GetParam().swap();
  auto const elsewhere = filesBelow("elsewhere");

  std::string const message = messageOf([&] {
    files_.mkdirp(plan[1]);
    files_.write(plan[1], "new c");
  });

  EXPECT_EQ(message, GetParam().message.empty() ? "no exception" : GetParam().message);
  EXPECT_EQ(filesBelow("elsewhere"), elsewhere);
  EXPECT_TRUE(files_.changedOutput());
  auto const moved = filesBelow("moved");
  if (GetParam().message.empty()) {
    EXPECT_EQ(moved.at("src/deep/c.ts"), "new c");
    return;
  }
  // The folder taken away holds its old files whole, and no temporary file is left anywhere.
  for (auto const& [name, content] : moved) EXPECT_THAT(content, ::testing::StartsWith("old "));
  for (auto const& [name, content] : filesBelow(".")) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Swaps, OutputSwapTest, ::testing::ValuesIn(kSwapCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(OutputWriteTest, ChangedOutputCountsFoldersMadeAndFilesWritten) {
  files_.setOutputRoot("out");
  EXPECT_FALSE(files_.changedOutput());
  files_.mkdirp("out/src/a.ts");
  EXPECT_TRUE(files_.changedOutput()) << "the folders made for the first file";
  files_.setOutputRoot("out");
  files_.mkdirp("out/src/a.ts");
  EXPECT_FALSE(files_.changedOutput()) << "the folders were there";
  files_.write("out/src/a.ts", "a");
  EXPECT_TRUE(files_.changedOutput());
  EXPECT_THAT(filesBelow("out"), ::testing::ElementsAre(::testing::Pair("src/a.ts", "a")));
}

TEST_F(OutputWriteTest, KeepsTheModeOfTheFileItReplaces) {
  fs::create_directories("out");
  writeText("out/run.sh", "old");
  fs::permissions("out/run.sh", fs::perms::owner_all | fs::perms::group_read);
  files_.setOutputRoot("out");
  files_.write("out/run.sh", "new");
  EXPECT_EQ(fs::status("out/run.sh").permissions(), fs::perms::owner_all | fs::perms::group_read);
  EXPECT_EQ(filesBelow("out"), (std::map<std::string, std::string>{{"run.sh", "new"}}));
}

TEST_F(OutputWriteTest, RootThatLinksToNothingIsNamedAndNotFollowed) {
  fs::create_symlink("missing", "out");
  files_.setOutputRoot("out");
  EXPECT_EQ(messageOf([&] { files_.mkdirp("out/src/a.ts"); }),
            "Cannot write through the symbolic link out: its target is missing");
  EXPECT_FALSE(fs::exists("missing"));
}

// The end of a child process that installs the program's interrupt handlers, first ignoring
// `ignored` (0 for none), and runs `work`: "signal N", or "exit N" (2 for an exception).
std::string endOfChild(int ignored, std::function<void()> const& work) {
  pid_t const child = ::fork();
  if (child == 0) {
    // As the program starts: what the test program inherited does not count.
    for (int const signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    if (ignored != 0) std::signal(ignored, SIG_IGN);
    removeTemporaryFileOnInterrupt();
    try {
      work();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return "lost";
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

struct InterruptCase {
  char const* name;
  int signal;
  int ignored;
  void (*write)(FileSystem& files, int signal);  // raises `signal` at some point
  std::string end;
  std::string content;  // of out/big.json afterwards
};

void raiseWhileWritingInPieces(FileSystem& files, int signal) {
  files.writeInPieces("out/big.json", [signal](FileSystem::Append const& append) {
    append("partial");
    std::raise(signal);
    append("new");
  });
}

InterruptCase const kInterruptCases[] = {
    {"TermWhileWriting", SIGTERM, 0, raiseWhileWritingInPieces, "signal 15", "old"},
    {"IntWhileWriting", SIGINT, 0, raiseWhileWritingInPieces, "signal 2", "old"},
    {"IgnoredIntStaysIgnored", SIGINT, SIGINT, raiseWhileWritingInPieces, "exit 0", "partialnew"},
    {"TermAfterTheWrite", SIGTERM, 0,
     [](FileSystem& files, int signal) {
       files.write("out/big.json", "new");
       std::raise(signal);
     },
     "signal 15", "new"},
    {"TermAfterAFailedWrite", SIGTERM, 0,
     [](FileSystem& files, int signal) {
       try {
         files.writeInPieces("out/big.json", [](FileSystem::Append const& append) {
           append("partial");
           throw std::runtime_error("no sample");
         });
       } catch (
           std::runtime_error const&) {  // NOLINT(bugprone-empty-catch): the write is abandoned
       }
       std::raise(signal);
     },
     "signal 15", "old"},
};

void PrintTo(InterruptCase const& interrupt, std::ostream* out) { *out << interrupt.name; }

class InterruptTest : public OutputWriteTest,
                      public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InterruptTest, LeavesNoTemporaryFileAndEndsTheProcessAsTheSignalWould) {
  fs::create_directories("out");
  writeText("out/big.json", "old");
  files_.setOutputRoot("out");
  EXPECT_EQ(endOfChild(GetParam().ignored, [this] { GetParam().write(files_, GetParam().signal); }),
            GetParam().end);
  EXPECT_EQ(filesBelow("out"),
            (std::map<std::string, std::string>{{"big.json", GetParam().content}}));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest, ::testing::ValuesIn(kInterruptCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A write past the file-size limit, in a child process that ignores SIGXFSZ as the program does:
// what it threw, or "no exception".
std::string failureOverTheSizeLimit(std::function<void()> const& write) {
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  pid_t const child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    constexpr rlim_t kLimit = 16 << 10;
    rlimit const limit{kLimit, kLimit};
    std::string message = "no exception";
    try {
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("no limit");
      write();
    } catch (std::runtime_error const& error) {
      message = error.what();
    }
    bool const told = ::write(channel[1], message.data(), message.size()) >= 0;
    ::_exit(told ? 0 : 1);
  }
  ::close(channel[1]);
  std::string message;
  char block[256];
  for (ssize_t got; (got = ::read(channel[0], block, sizeof block)) > 0;)
    message.append(block, got);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child did not finish";
}

struct LimitCase {
  char const* name;
  void (*write)(FileSystem& files);
};

std::string const kOverTheLimit(64 << 10, 'x');

LimitCase const kLimitCases[] = {
    {"Write", [](FileSystem& files) { files.write("out/big.json", kOverTheLimit); }},
    {"WriteInPieces",
     [](FileSystem& files) {
       files.writeInPieces("out/big.json", [](FileSystem::Append const& append) {
         for (int i = 0; i < 64; ++i) append(kOverTheLimit);
       });
     }},
};

class FileSizeLimitTest : public OutputWriteTest,
                          public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FileSizeLimitTest, FailsTheWriteAndKeepsTheOldFileWhole) {
  fs::create_directories("out");
  writeText("out/big.json", "old");
  files_.setOutputRoot("out");
  EXPECT_EQ(failureOverTheSizeLimit([this] { GetParam().write(files_); }),
            "Failed to write file: out/big.json (File too large)");
  EXPECT_EQ(filesBelow("out"), (std::map<std::string, std::string>{{"big.json", "old"}}));
}

INSTANTIATE_TEST_SUITE_P(Writes, FileSizeLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane
