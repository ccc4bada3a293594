/*
 * Tests for the base project: how paths are joined, stored and looked up, and how save orders,
 * checks and writes files and reports failures. A recording file system logs each mkdirp, write
 * and check in call order. It can also refuse the plan or fail on one chosen write, so each test
 * can assert the exact calls and what was left in memory.
 */
#include "corvane/code_morph_base/project.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::base {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Records the order of the file-system calls as well as what they leave behind.
class RecordingFileSystem final : public FileSystem {
 public:
  bool exists(std::string_view path) const override { return memory.exists(path); }
  std::string read(std::string_view path) const override { return memory.read(path); }
  void mkdirp(std::string_view path) override {
    calls.push_back("mkdirp " + std::string(path));
    memory.mkdirp(path);
  }
  void write(std::string_view path, std::string_view content) override {
    calls.push_back("write " + std::string(path));
    // The call is recorded before the throw, so the log shows the failed write too.
    if (path == failOn) throw std::runtime_error("disk full");
    memory.write(path, content);
  }
  // checkWritable is const, which is why the records it fills are mutable.
  void checkWritable(std::string_view root, std::vector<std::string> const& files) const override {
    calls.push_back("check " + std::string(root));
    checked = files;
    if (!refusal.empty()) throw std::runtime_error(refusal);
  }

  MemoryFileSystem memory;
  mutable std::vector<std::string> calls;
  mutable std::vector<std::string> checked;
  std::string failOn;
  std::string refusal;
};

struct JoinCase {
  char const* name;
  char const* root;
  char const* path;
  char const* written;
};

// Each case names the root, the path given to addSourceFile, and the single file that must end up
// written. The last case shows "./" and ".." segments stored as they are.
JoinCase const kJoinCases[] = {
    {"RelativeJoinsTheRoot", "out", "src/a.ts", "out/src/a.ts"},
    {"RootEndingInSlash", "out/", "src/a.ts", "out/src/a.ts"},
    {"EmptyRootKeepsThePath", "", "src/a.ts", "src/a.ts"},
    {"AbsoluteStaysWhateverTheRoot", "out", "/tmp/x.ts", "/tmp/x.ts"},
    {"DotSegmentsAreKept", "out", "./src/../a.ts", "out/./src/../a.ts"},
};

class ProjectPathTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(ProjectPathTest, StoresAndWritesTheJoinedPath) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.setPath(GetParam().root);
  SourceFile* file = project.addSourceFile(GetParam().path);
  EXPECT_EQ(file->path(), GetParam().written);
  // A lookup with the same relative path joins it in the same way and finds the stored file.
  EXPECT_EQ(project.sourceFile(GetParam().path), file);
  file->setText("x");
  project.save();
  EXPECT_EQ(fs.memory.files(), std::set<std::string>{GetParam().written});
  EXPECT_EQ(fs.memory.read(GetParam().written), "x");
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectPathTest, ::testing::ValuesIn(kJoinCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Project, SamePathTwiceFailsNamingThePathAsGiven) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  SourceFile* first = project.addSourceFile("src/a.ts");
  first->setText("kept");
  EXPECT_THAT([&] { project.addSourceFile("src/a.ts"); },
              ThrowsMessage<std::runtime_error>(StrEq("Source file already exists: src/a.ts")));
  // "out/src/a.ts" is relative, so it becomes "out/out/src/a.ts", a new key.
  EXPECT_THAT([&] { project.addSourceFile("out/src/a.ts"); },
              ::testing::Not(::testing::Throws<std::exception>()))
      << "a different path: it is joined to the root again";
  EXPECT_EQ(project.sourceFile("src/a.ts")->text(), "kept");
  EXPECT_EQ(project.getOrCreateSourceFile("src/a.ts"), first);
}

TEST(Project, LookupsJoinTheirPathToo) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  project.addSourceFile("src/a.ts");
  // This looks for "out/out/src/a.ts", which was never added.
  EXPECT_THROW(project.sourceFile("out/src/a.ts"), std::out_of_range);
  // Erasing a key that is not stored does nothing and does not throw.
  project.removeSourceFile("missing.ts");
  project.removeSourceFile("src/a.ts");
  EXPECT_TRUE(project.sourceFiles().empty());
}

TEST(Project, SetPathMovesOnlyLaterFiles) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.setPath("one");
  // Stored as "one/package.json"; after setPath("two") the lookup misses and a second file
  // "two/package.json" is added.
  project.getOrCreateSourceFile("package.json");
  project.setPath("two");
  project.getOrCreateSourceFile("package.json");
  project.save();
  EXPECT_EQ(fs.memory.files(), (std::set<std::string>{"one/package.json", "two/package.json"}));
}

TEST(Project, SavesInByteOrderMakingDirectoriesFirstAndTextsUnchanged) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  for (auto const* path :
       {"tsconfig.json", "src/a/x.ts", "src/a.ts", "package.json", "src/a-b.ts"}) {
    // The three leading bytes are written exactly as set, with nothing added or removed.
    project.addSourceFile(path)->setText(std::string("\xEF\xBB\xBF") + path);
  }
  project.addSourceFile("README.md");
  project.save();
  // The order follows bytes: "-" sorts before "." and "." before "/", so "src/a-b.ts", "src/a.ts",
  // "src/a/x.ts"; upper-case "README.md" comes before every lower-case name. Each file gets mkdirp
  // before its write.
  EXPECT_THAT(fs.calls,
              ElementsAre("check out", "mkdirp out/README.md", "write out/README.md",
                          "mkdirp out/package.json", "write out/package.json",
                          "mkdirp out/src/a-b.ts", "write out/src/a-b.ts", "mkdirp out/src/a.ts",
                          "write out/src/a.ts", "mkdirp out/src/a/x.ts", "write out/src/a/x.ts",
                          "mkdirp out/tsconfig.json", "write out/tsconfig.json"));
  EXPECT_EQ(fs.memory.read("out/README.md"), "");
  EXPECT_EQ(fs.memory.read("out/src/a.ts"), "\xEF\xBB\xBFsrc/a.ts");
  // mkdirp on a file path makes only the folders above it, which is why only these three folders
  // exist.
  EXPECT_EQ(fs.memory.directories(), (std::set<std::string>{"out", "out/src", "out/src/a"}));
  EXPECT_THAT(fs.checked, ElementsAre("out/README.md", "out/package.json", "out/src/a-b.ts",
                                      "out/src/a.ts", "out/src/a/x.ts", "out/tsconfig.json"));
}

TEST(Project, RefusedPlanWritesNothing) {
  RecordingFileSystem fs;
  fs.refusal = "Cannot write through the symbolic link out/src";
  Project project(&fs);
  project.setPath("out");
  for (auto const* path : {"a.ts", "src/b.ts"}) project.addSourceFile(path);
  EXPECT_THAT(
      [&] { project.save(); },
      ThrowsMessage<std::runtime_error>(StrEq("Cannot write through the symbolic link out/src")));
  // The refusal comes from checkWritable, so no mkdirp or write follows.
  EXPECT_THAT(fs.calls, ElementsAre("check out"));
}

struct FailureCase {
  char const* name;
  char const* root;
  char const* failOn;
  char const* message;
  std::set<std::string> written;
};

// Files before the failure stay written, and the message says what that leaves.
FailureCase const kFailureCases[] = {
    {"AfterFilesWereWritten",
     "out",
     "out/b.ts",
     "disk full (the output folder out is incomplete)",
     {"out/a.ts"}},
    {"BeforeAnyFileWasWritten", "out", "out/a.ts", "disk full", {}},
    {"WithoutARoot", "", "b.ts", "disk full (the output folder . is incomplete)", {"a.ts"}},
};

class ProjectFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ProjectFailureTest, StopsThePassAndSaysWhatItLeft) {
  RecordingFileSystem fs;
  fs.failOn = GetParam().failOn;
  Project project(&fs);
  project.setPath(GetParam().root);
  // The order of adding differs from the byte order, so the pass order comes from the map alone.
  for (auto const* path : {"c.ts", "b.ts", "a.ts"}) project.addSourceFile(path);
  EXPECT_THAT([&] { project.save(); },
              ThrowsMessage<std::runtime_error>(StrEq(GetParam().message)));
  EXPECT_EQ(fs.memory.files(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Failures, ProjectFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Project, WithoutFilesWritesNothing) {
  RecordingFileSystem fs;
  Project project(&fs);
  project.save();
  // An empty project still asks for a check, with the empty root and no paths, and then writes
  // nothing.
  EXPECT_THAT(fs.calls, ElementsAre("check "));
}

}  // namespace
}  // namespace corvane::code_morph::base
