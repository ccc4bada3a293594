// A generator run whose output folder someone changes while the run writes it, through the
// context's file system: the disk, with a hook that makes the change as soon as the run's first
// file is written. The run fails with the message the check before the first write gives for the
// same obstacle, says that the output is incomplete, and writes nothing outside its output.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator/plugin.h"
#include "corvane/test_support/file_tree.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator {
// Named, as the test sources are compiled in batches.
namespace output_swap {
namespace {

namespace fs = std::filesystem;

using test_support::filesBelow;

class SwappingFileSystem final : public FileSystem {
 public:
  explicit SwappingFileSystem(std::function<void()> swap) : swap_(std::move(swap)) {}

  bool exists(std::string_view path) const override { return disk_.exists(path); }
  std::string read(std::string_view path) const override { return disk_.read(path); }
  void mkdirp(std::string_view path) override { disk_.mkdirp(path); }
  void write(std::string_view path, std::string_view content) override {
    disk_.write(path, content);
    if (swap_) std::exchange(swap_, nullptr)();
  }
  void checkWritable(std::string_view root, std::vector<std::string> const& files) const override {
    disk_.checkWritable(root, files);
  }
  void setOutputRoot(std::string_view root) override { disk_.setOutputRoot(root); }
  bool changedOutput() const override { return disk_.changedOutput(); }

 private:
  LocalFileSystem disk_;
  std::function<void()> swap_;
};

// Writes three files below its output folder, as the generate targets write theirs.
class ThreeFilesPlugin final : public Plugin {
 public:
  explicit ThreeFilesPlugin(Context& generatorContext)
      : Plugin(generatorContext), project_(generatorContext.fs()) {}

  void configureParts() override {
    project_.setPath(outputPath);
    for (char const* path : {"a.ts", "src/b.ts", "src/deep/c.ts"}) {
      project_.addSourceFile(path)->setText(std::string("new ") + path);
    }
  }
  void generateCode() override { project_.save(); }

 private:
  code_morph::base::Project project_;
};

struct SwapRun {
  char const* name;
  void (*swap)(fs::path const& folder);
  char const* obstacle;  // below the output folder, as the message names it
};

SwapRun const kSwapRuns[] = {
    {"FolderForALinkOutside",
     [](fs::path const& folder) {
       fs::rename(folder / "out/src", folder / "moved");
       fs::create_symlink(folder / "elsewhere", folder / "out/src");
     },
     "src"},
    {"FileForALinkOutside",
     [](fs::path const& folder) {
       fs::remove(folder / "out/src/b.ts");
       fs::create_symlink(folder / "elsewhere/victim", folder / "out/src/b.ts");
     },
     "src/b.ts"},
};

class OutputSwapRunTest : public ::testing::TestWithParam<SwapRun> {};

TEST_P(OutputSwapRunTest, FailsTheRunInsteadOfWritingThroughTheLink) {
  fs::path const& folder = test_support::testFolder();
  fs::create_directories(folder / "out/src/deep");
  for (char const* path : {"a.ts", "src/b.ts", "src/deep/c.ts"}) {
    std::ofstream(folder / "out" / path) << "old " << path;
  }
  fs::create_directories(folder / "elsewhere");
  std::ofstream(folder / "elsewhere/victim") << "kept";

  Generator generator;
  generator.context().setFS(
      std::make_unique<SwappingFileSystem>([&folder] { GetParam().swap(folder); }));
  generator.setInputPath(
      (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_TEST_DIR) / "pets.yaml").string());
  std::string const output = (folder / "out").string();
  generator.addPlugin(std::make_unique<ThreeFilesPlugin>(generator.context()))
      ->setOutputPath(output);
  std::string failure = "no failure";
  try {
    generator.run();
  } catch (std::runtime_error const& error) {
    failure = error.what();
  }

  EXPECT_EQ(failure, "Cannot write through the symbolic link " + output + "/" +
                         GetParam().obstacle + " (the output folder " + output + " is incomplete)");
  EXPECT_EQ(filesBelow(folder / "elsewhere"),
            (std::map<std::string, std::string>{{"victim", "kept"}}));
  // The first file was written; what was moved away keeps its old files.
  EXPECT_EQ(filesBelow(folder / "out").at("a.ts"), "new a.ts");
  for (auto const& [name, content] : filesBelow(folder / "moved")) {
    EXPECT_EQ(content, "old src/" + name);
  }
}

INSTANTIATE_TEST_SUITE_P(Swaps, OutputSwapRunTest, ::testing::ValuesIn(kSwapRuns),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace output_swap
}  // namespace corvane::openapi_generator
