#include "corvane/foundation/filesystem.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, which is also the working directory while the test runs, so
// relative paths land inside it.
class LocalFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            (std::string("corvane_fs_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  template <typename Call>
  static std::string messageOf(Call call) {
    try {
      call();
    } catch (std::runtime_error const& error) {
      return error.what();
    }
    return "no exception";
  }

  fs::path root_;
  fs::path previous_;
  LocalFileSystem files_;
};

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

TEST_F(LocalFileSystemTest, ReadOfMissingFileOrDirectoryThrows) {
  fs::create_directory("dir");
  EXPECT_EQ(messageOf([&] { (void)files_.read("dir"); }), "File does not exist: dir");
  EXPECT_EQ(messageOf([&] { (void)files_.read("nope.txt"); }), "File does not exist: nope.txt");
}

TEST_F(LocalFileSystemTest, ReadOfUnreadableFileThrows) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files regardless of their mode";
  files_.write("secret", "x");
  fs::permissions("secret", fs::perms::none);
  EXPECT_EQ(messageOf([&] { (void)files_.read("secret"); }),
            "Failed to open file for reading: secret");
}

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

TEST_F(LocalFileSystemTest, WriteIntoMissingDirectoryThrows) {
  EXPECT_EQ(messageOf([&] { files_.write("missing/x.txt", "hi"); }),
            "Failed to open file for writing: missing/x.txt");
}

TEST_F(LocalFileSystemTest, FailedWriteIsReportedNotSwallowed) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full is not available";
  // The device accepts the open and fails every write with "no space left".
  EXPECT_EQ(messageOf([&] { files_.write("/dev/full", std::string(100'000, 'x')); }),
            "Failed to write file: /dev/full");
}

TEST_F(LocalFileSystemTest, MkdirpOverAFileRaisesFilesystemError) {
  files_.write("plain", "x");
  EXPECT_THROW(files_.mkdirp("plain/sub/file.txt"), fs::filesystem_error);
}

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

TEST(FileSystemFactoryTest, CreatesTheTwoKinds) {
  EXPECT_NE(dynamic_cast<LocalFileSystem*>(localFileSystem().get()), nullptr);
  auto memory = memoryFileSystem();
  ASSERT_NE(dynamic_cast<MemoryFileSystem*>(memory.get()), nullptr);
  memory->write("f", "x");
  EXPECT_TRUE(memory->exists("f"));
}

}  // namespace
}  // namespace corvane
