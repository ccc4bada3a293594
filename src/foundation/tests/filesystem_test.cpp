/*
 * Tests LocalFileSystem on a real disk and MemoryFileSystem in memory, through read, write,
 * exists, mkdirp, writeInPieces and checkWritable. Each local test runs in its own temporary
 * folder, which the fixture makes the working directory. The fixture restores the previous
 * directory and the write bits before deleting that folder. Error text is compared exactly through
 * messageOf. A table of PlanCase rows drives checkWritable: each row lays out files on disk, then
 * checks a root and a file list against either acceptance or one exact message.
 */
#include "corvane/foundation/filesystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "message_of.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using foundation_test::messageOf;

// A fresh directory per test, which is also the working directory while the test runs, so
// relative paths land inside it.
class LocalFileSystemTest : public ::testing::Test {
 protected:
  // The folder name joins the test name and the process id, so separate processes do not share a
  // folder. remove_all clears any leftover of the same name before it is recreated.
  void SetUp() override {
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            (std::string("corvane_fs_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  // The working directory is restored first, so the process does not stay inside the folder being
  // deleted.
  void TearDown() override {
    fs::current_path(previous_);
    // Read-only folders made by a test would keep their entries from being removed.
    for (auto const& entry : fs::recursive_directory_iterator(root_)) {
      // Links are skipped because permissions follows a link to its target, and a link to a
      // missing target would make it throw.
      if (!entry.is_symlink())
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(root_);
  }

  // The per-test folder, the working directory to return to, and the LocalFileSystem under test.
  fs::path root_;
  fs::path previous_;
  LocalFileSystem files_;
};

// The content is 15 bytes with CR LF, a NUL and 0xFF. The length is passed explicitly so the NUL
// does not end the string early. A second write replaces the content, an empty file reads back
// empty, and exists is true for a folder too.
TEST_F(LocalFileSystemTest, WriteThenReadRoundTripsBytes) {
  std::string const content("line\r\nnul\0byte\xFF", 15);
  files_.write("a.bin", content);
  EXPECT_EQ(files_.read("a.bin"), content);
  files_.write("a.bin", "second");
  EXPECT_EQ(files_.read("a.bin"), "second");
  files_.write("empty", "");
  EXPECT_EQ(files_.read("empty"), "");
  EXPECT_TRUE(files_.exists("a.bin"));
  EXPECT_TRUE(files_.exists("."));
  EXPECT_FALSE(files_.exists("missing"));
}

// Reading a folder gives the same message as reading a missing file.
TEST_F(LocalFileSystemTest, ReadOfMissingFileOrDirectoryThrows) {
  fs::create_directory("dir");
  EXPECT_EQ(messageOf([&] { (void)files_.read("dir"); }), "File does not exist: dir");
  EXPECT_EQ(messageOf([&] { (void)files_.read("nope.txt"); }), "File does not exist: nope.txt");
}

TEST_F(LocalFileSystemTest, ReadOfUnreadableFileThrows) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files regardless of their mode";
  files_.write("secret", "x");
  // perms::none also removes the owner's read bit, so opening the file fails.
  fs::permissions("secret", fs::perms::none);
  EXPECT_EQ(messageOf([&] { (void)files_.read("secret"); }),
            "Failed to open file for reading: secret");
}

// mkdirp takes a file path and creates only its parent folders, so a bare name creates nothing.
TEST_F(LocalFileSystemTest, MkdirpCreatesParentsOnly) {
  files_.mkdirp("out/a/b.txt");
  EXPECT_TRUE(fs::is_directory("out"));
  EXPECT_TRUE(fs::is_directory("out/a"));
  EXPECT_FALSE(fs::exists("out/a/b.txt"));
  files_.mkdirp("b.txt");
  EXPECT_FALSE(fs::exists("b.txt"));
  files_.mkdirp("out/a/again.txt");  // existing directories are fine
  files_.write("out/a/b.txt", "hi");
  EXPECT_EQ(files_.read((root_ / "out/a/b.txt").string()), "hi");
}

// write creates no folders, and the reason in parentheses is the system's text.
TEST_F(LocalFileSystemTest, WriteIntoMissingDirectoryThrows) {
  EXPECT_EQ(messageOf([&] { files_.write("missing/x.txt", "hi"); }),
            "Failed to open file for writing: missing/x.txt (No such file or directory)");
}

// A named pipe is neither a file nor a folder. Both write and writeInPieces refuse it, and
// symlink_status afterwards shows the pipe itself is still there, not replaced.
TEST_F(LocalFileSystemTest, WriteNeverReplacesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  EXPECT_EQ(messageOf([&] { files_.write("pipe", "x"); }),
            "Failed to open file for writing: pipe (not a regular file)");
  EXPECT_EQ(messageOf([&] {
              files_.writeInPieces("pipe", [](FileSystem::Append const& append) { append("x"); });
            }),
            "Failed to open file for writing: pipe (not a regular file)");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("pipe")));
}

// mkdirp names the obstacle, either a regular file where a folder goes or a link to a missing
// target. The last check shows that the target was not created through the link.
TEST_F(LocalFileSystemTest, MkdirpSaysWhatIsInTheWay) {
  files_.write("plain", "x");
  fs::create_symlink("missing", "dangling");
  EXPECT_EQ(messageOf([&] { files_.mkdirp("plain/sub/file.txt"); }),
            "Cannot write into plain: it is not a folder");
  EXPECT_EQ(messageOf([&] { files_.mkdirp("dangling/sub/file.txt"); }),
            "Cannot write through the symbolic link dangling: its target is missing");
  EXPECT_FALSE(fs::exists("missing"));
}

// What a folder holds besides the given names: a replacement left behind would show here.
std::vector<std::string> leftovers(fs::path const& folder) {
  std::vector<std::string> names;
  for (auto const& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Only data.json remains, so the file is replaced whole and no temporary file is left beside it.
TEST_F(LocalFileSystemTest, WriteInPiecesReplacesTheFileWhole) {
  files_.write("data.json", "old");
  files_.writeInPieces("data.json", [](FileSystem::Append const& append) {
    append("[1,");
    append(std::string(3'000'000, ' '));  // past the buffer, written without a copy
    append("2]");
  });
  EXPECT_EQ(files_.read("data.json"), "[1," + std::string(3'000'000, ' ') + "2]");
  EXPECT_THAT(leftovers("."), ::testing::ElementsAre("data.json"));
}

// The callback's exception passes out unchanged, the old content survives, and nothing extra is
// left in the folder.
TEST_F(LocalFileSystemTest, AbandonedWriteInPiecesKeepsTheOldFile) {
  files_.write("data.json", "old");
  EXPECT_EQ(messageOf([&] {
              files_.writeInPieces("data.json", [](FileSystem::Append const& append) {
                append("partial");
                throw std::runtime_error("no sample");
              });
            }),
            "no sample");
  EXPECT_EQ(files_.read("data.json"), "old");
  EXPECT_THAT(leftovers("."), ::testing::ElementsAre("data.json"));
}

// The link stays a link and its target receives the new content.
TEST_F(LocalFileSystemTest, WriteInPiecesGoesThroughALinkToItsTarget) {
  files_.write("target.json", "old");
  fs::create_symlink("target.json", "link.json");
  files_.writeInPieces("link.json", [](FileSystem::Append const& append) { append("new"); });
  EXPECT_TRUE(fs::is_symlink("link.json"));
  EXPECT_EQ(files_.read("target.json"), "new");
}

// name also becomes the suffix of the generated test name, so it must be a valid gtest name. Paths
// are relative to the test folder.
struct PlanCase {
  char const* name;
  void (*prepare)();  // what lies on the disk before the run
  char const* root;
  std::vector<std::string> files;
  std::string message;  // empty: the plan is accepted
};

void nothing() {}
// Removing every write bit leaves the file or folder refused even to the superuser, per
// writeRefusal's rule, so the read-only cases need no skip for root.
void makeReadOnly(fs::path const& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}
void outWithReadOnlyFile() {
  fs::create_directories("out");
  std::ofstream("out/a") << "kept";
  makeReadOnly("out/a");
}
void readOnlyOut() {
  fs::create_directories("out");
  makeReadOnly("out");
}
// out/a links to a file and out/src to a folder, both outside out.
void outWithLinks() {
  fs::create_directories("out");
  fs::create_directories("elsewhere");
  std::ofstream("elsewhere/file") << "kept";
  fs::create_symlink("../elsewhere/file", "out/a");
  fs::create_symlink("../elsewhere", "out/src");
}
// The output is reached through links: out points at real/out, and parent points at real.
void linkedOut() {
  fs::create_directories("real/out");
  fs::create_symlink("real", "parent");
  fs::create_symlink("real/out", "out");
}
// real does not exist in a fresh folder, so out is a link to nothing.
void danglingOut() { fs::create_symlink("real/out", "out"); }
void outIsAFile() { std::ofstream("out") << "kept"; }
// Here package.json is a folder and src is a file, so each kind stands where the other is
// expected.
void outWithFileAndFolder() {
  fs::create_directories("out/package.json");
  std::ofstream("out/src") << "kept";
}
// One link points at a writable file and one at a read-only file.
void linkedDataFile() {
  std::ofstream("target.json") << "kept";
  fs::create_symlink("target.json", "link.json");
  std::ofstream("readonly.json") << "kept";
  makeReadOnly("readonly.json");
  fs::create_symlink("readonly.json", "readonly-link.json");
}

// 256 characters, one more than the 255-character name that NameOfTheLimit accepts.
std::string const kLongName(256, 'n');
// Each 200-character part stays within the name limit, so only the total length can fail. Worked
// number: 3 + 21 × 201 = 4224 characters, the first length of at least 4100.
std::string const kLongPath = [] {
  std::string path = "out";
  while (path.size() < 4100) path += "/" + std::string(200, 'p');
  return path;
}();

// A trailing slash, "//" and "./" are normalised, so the same file/folder clash is found. A link
// to an existing target below the output is refused, but the output itself, or a folder above it,
// may be a link. A link to a missing target is refused wherever it stands.
PlanCase const kPlanCases[] = {
    {"FreshFolder", nothing, "out", {"out/a", "out/src/b/c", "out/src/d"}, ""},
    {"NameOfTheLimit", nothing, "out", {"out/" + std::string(255, 'n')}, ""},
    {"NameTooLong",
     nothing,
     "out",
     {"out/a", "out/" + kLongName + "/x"},
     "File name too long: out/" + kLongName + "/x"},
    {"PathTooLong", nothing, "out", {kLongPath}, "File name too long: " + kLongPath},
    {"FileIsAFolderOfThePlan",
     nothing,
     "out",
     {"out/src", "out/src/components/x"},
     "out/src is both a file and a folder of the output"},
    {"FileIsAFolderAfterNormalising",
     nothing,
     "out/",
     {"out/src", "out//src/./x"},
     "out/src is both a file and a folder of the output"},
    {"FileOnDiskWhereAFolderGoes",
     outWithFileAndFolder,
     "out",
     {"out/src/x"},
     "Cannot write into out/src: it is not a folder"},
    {"FolderOnDiskWhereAFileGoes",
     outWithFileAndFolder,
     "out",
     {"out/package.json"},
     "Failed to open file for writing: out/package.json (Is a directory)"},
    {"OutputIsAFile", outIsAFile, "out", {"out/a"}, "Cannot write into out: it is not a folder"},
    {"ReadOnlyFile",
     outWithReadOnlyFile,
     "out",
     {"out/a"},
     "Failed to open file for writing: out/a (Permission denied)"},
    {"ReadOnlyFolder",
     readOnlyOut,
     "out",
     {"out/a"},
     "Failed to open file for writing: out/a (Permission denied)"},
    {"ReadOnlyFolderAboveNewFolders",
     readOnlyOut,
     "out",
     {"out/new/x"},
     "Failed to open file for writing: out/new/x (Permission denied)"},
    {"LinkToAFileBelowTheOutput",
     outWithLinks,
     "out",
     {"out/a"},
     "Cannot write through the symbolic link out/a"},
    {"LinkToAFolderBelowTheOutput",
     outWithLinks,
     "out",
     {"out/src/modules/x"},
     "Cannot write through the symbolic link out/src"},
    {"OutputAndItsParentAreLinks", linkedOut, "parent/out", {"parent/out/src/x"}, ""},
    {"OutputIsALink", linkedOut, "out", {"out/src/x"}, ""},
    {"OutputIsALinkToNothing",
     danglingOut,
     "out",
     {"out/src/x"},
     "Cannot write through the symbolic link out: its target is missing"},
    {"OutputFileIsALinkToNothing",
     danglingOut,
     "out",
     {"out"},
     "Cannot write through the symbolic link out: its target is missing"},
    {"ParentOfTheOutputIsALinkToNothing",
     danglingOut,
     "out/sub",
     {"out/sub/x"},
     "Cannot write through the symbolic link out: its target is missing"},
    {"OutputFileIsALink", linkedDataFile, "link.json", {"link.json"}, ""},
    {"OutputFileLinksToAReadOnlyFile",
     linkedDataFile,
     "readonly-link.json",
     {"readonly-link.json"},
     "Failed to open file for writing: readonly-link.json (Permission denied)"},
};

// Combines the fixture with parameters, so each row gets its own fresh folder as the working
// directory.
class OutputPlanTest : public LocalFileSystemTest,
                       public ::testing::WithParamInterface<PlanCase> {};

// prepare runs after SetUp, so its relative paths land in the test folder. An empty expected
// message means checkWritable must not throw, which messageOf reports as "no exception".
TEST_P(OutputPlanTest, IsCheckedBeforeAnythingIsWritten) {
  GetParam().prepare();
  std::string const message =
      messageOf([&] { files_.checkWritable(GetParam().root, GetParam().files); });
  EXPECT_EQ(message, GetParam().message.empty() ? "no exception" : GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Plans, OutputPlanTest, ::testing::ValuesIn(kPlanCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The memory kind accepts any plan, even a file that is also a folder or a 5000-character name. It
// joins the pieces in order, and a callback that throws leaves no file behind.
TEST(MemoryFileSystemTest, WriteInPiecesGathersThePiecesAndNoPlanIsRefused) {
  MemoryFileSystem memory;
  memory.checkWritable("out", {"out/src", "out/src/x", std::string(5000, 'n')});
  memory.writeInPieces("f", [](FileSystem::Append const& append) {
    append("a");
    append("b");
  });
  EXPECT_EQ(memory.read("f"), "ab");
  EXPECT_THROW(memory.writeInPieces(
                   "g", [](FileSystem::Append const&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  EXPECT_FALSE(memory.exists("g"));
}

// mkdirp records only the immediate parent string "x/y", not "x". exists matches strings exactly,
// so a trailing slash misses. Reading an unknown path gives "" rather than throwing, and a bare
// name records no folder.
TEST(MemoryFileSystemTest, RecordsOnlyTheParentDirectory) {
  MemoryFileSystem memory;
  memory.mkdirp("x/y/z.txt");
  memory.write("x/y/z.txt", "hi");
  EXPECT_TRUE(memory.exists("x/y"));
  EXPECT_TRUE(memory.exists("x/y/z.txt"));
  EXPECT_FALSE(memory.exists("x"));
  EXPECT_FALSE(memory.exists("x/y/"));
  EXPECT_THAT(memory.directories(), ::testing::ElementsAre("x/y"));
  EXPECT_THAT(memory.files(), ::testing::ElementsAre("x/y/z.txt"));
  EXPECT_EQ(memory.read("x/y/z.txt"), "hi");
  EXPECT_EQ(memory.read("never"), "");
  memory.mkdirp("top.txt");
  EXPECT_THAT(memory.directories(), ::testing::ElementsAre("x/y"));
}

// Files are listed in byte order: "B" (0x42) comes before "a/c" (0x61), which comes before "b".
// Rewriting "b" replaces it without a duplicate, and write records no folders.
TEST(MemoryFileSystemTest, WriteReplacesAndKeepsByteOrder) {
  MemoryFileSystem memory;
  memory.write("b", "1");
  memory.write("B", "2");
  memory.write("a/c", "3");
  memory.write("b", "4");
  EXPECT_THAT(memory.files(), ::testing::ElementsAre("B", "a/c", "b"));
  EXPECT_EQ(memory.read("b"), "4");
  EXPECT_TRUE(memory.directories().empty());
}

// Both headers print even when empty. Entries are sorted and indented two spaces, and only names
// are shown, never content.
TEST(MemoryFileSystemTest, DumpListsDirectoriesAndFiles) {
  MemoryFileSystem memory;
  ::testing::internal::CaptureStdout();
  memory.dump();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MemoryFileSystem:\nDirectories:\nFiles:\n");

  memory.mkdirp("src/b/x.ts");
  memory.mkdirp("src/a/y.ts");
  memory.write("src/b/x.ts", "secret content");
  memory.write("README.md", "");
  ::testing::internal::CaptureStdout();
  memory.dump();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "MemoryFileSystem:\nDirectories:\n  src/a\n  src/b\nFiles:\n  README.md\n  "
            "src/b/x.ts\n");
}

// Both factories return owning pointers to the matching concrete kind, checked by dynamic_cast.
TEST(FileSystemFactoryTest, CreatesTheTwoKinds) {
  EXPECT_NE(dynamic_cast<LocalFileSystem*>(localFileSystem().get()), nullptr);
  auto memory = memoryFileSystem();
  ASSERT_NE(dynamic_cast<MemoryFileSystem*>(memory.get()), nullptr);
  memory->write("f", "x");
  EXPECT_TRUE(memory->exists("f"));
}

}  // namespace
}  // namespace corvane
