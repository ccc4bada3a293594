// `corvane generate` over a file-size limit (ulimit -f), which is a full disk to the program: the
// write that crosses it fails with a message naming the file and the system's reason and a
// non-zero exit, the file it would have replaced stays whole, no temporary file is left, nothing
// appears outside the output, and a run that made or replaced anything says that the output is
// incomplete.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  // Each file is the old one or the new one, whole: the reference run wrote the new ones.
  std::string const place = target.output;
  std::string const reference = "reference" + fs::path(place).extension().string();
  auto const after = snapshot(folder_);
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

INSTANTIATE_TEST_SUITE_P(Targets, GenerateFullDiskTest, ::testing::ValuesIn(fullDiskRuns()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.target.name) +
                                  (paramInfo.param.overAnOldOutput ? "OverAnOldOutput"
                                                                   : "IntoANewOutput");
                         });

}  // namespace
}  // namespace full_disk
