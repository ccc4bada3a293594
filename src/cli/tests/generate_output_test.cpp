// Every generate target that writes files, run with hostile output places and values: what the
// user may not write is not replaced, a symbolic link below the output is never written through
// (the output itself may be one), a run that is refused writes nothing at all, and nothing appears
// outside what the run reports.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using corvane::cli_test::snapshot;

using ::testing::StartsWith;

using corvane::cli_test::fixture;

struct Target {
  char const* name;
  std::string command;  // the target and its own options, before -o
  std::string output;   // what -o names in the ordinary case
  std::string written;  // one file the run writes, below the output folder ("" for a file target)
  bool takesPackageOptions;
};

std::vector<Target> const kTargets = {
    {"Data", "data " + fixture("generate", "hostile.json") + " -p /components/schemas/Pet -n 2",
     "out.json", "", false},
    {"ClientFetch", "client fetch " + fixture("generate", "hostile.json"), "out", "src/index.ts",
     false},
    {"DocHtml", "doc html " + fixture("generate", "hostile.json"), "out", "package.json", true},
    {"ServerExpress", "server express " + fixture("generate", "hostile.json"), "out",
     "package.json", true},
    {"ServerSpring",
     "server spring " + fixture("generate", "hostile.json") + " -c " +
         fixture("generate", "spring_by_tag.yaml"),
     "out", "src/main/java/com/corvane/Application.java", true},
    {"ServerNestjs", "server nestjs " + fixture("generate", "hostile.json"), "out",
     "src/pets/pets.module.ts", false},
};

bool writesFolder(Target const& target) { return !target.written.empty(); }

// The file the run writes first in the ordinary case.
std::string firstWritten(Target const& target) {
  return writesFolder(target) ? target.output + "/" + target.written : target.output;
}

// A link given as the output, and where it leads.
std::string chosenLink(Target const& target) {
  return writesFolder(target) ? "chosen" : "chosen.json";
}
std::string linkTarget(Target const& target) { return writesFolder(target) ? "real" : "real.json"; }

// Entries added or changed by the run.
std::vector<std::string> changes(std::map<std::string, std::string> const& before,
                                 std::map<std::string, std::string> const& after) {
  std::vector<std::string> changed;
  for (auto const& [name, state] : after) {
    auto const found = before.find(name);
    if (found == before.end() || found->second != state) changed.push_back(name);
  }
  for (auto const& [name, state] : before) {
    if (!after.contains(name)) changed.push_back(name + " (removed)");
  }
  return changed;
}

void writeText(fs::path const& path, std::string const& text) { std::ofstream(path) << text; }

void makeReadOnly(fs::path const& path) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// One hostile case for one target: what lies on the disk first, how the run is called and what it
// must say. An empty `message` means the run succeeds.
struct Hostile {
  std::string name;
  std::function<void(Target const&, fs::path const& folder)> prepare;
  std::function<std::string(Target const&)> output;  // what -o names
  std::string options;                               // after -o
  std::function<std::string(Target const&)> message;
  bool messageIsPrefix;
};

std::string const kLongName(256, 'n');
std::string const kControlOptions = "--package-name 'a\x01z' --package-version '1.0\x1f'";

std::vector<Hostile> hostileCases() {
  auto const ordinary = [](Target const& target) { return target.output; };
  return {
      {"ReadOnlyFile",
       [](Target const& target, fs::path const& folder) {
         ASSERT_EQ(runCli("generate " + target.command + " -o " + target.output).status, 0);
         makeReadOnly(folder / firstWritten(target));
       },
       ordinary, "",
       [](Target const& target) {
         return "Failed to open file for writing: " + firstWritten(target) +
                " (Permission denied)\n";
       },
       false},
      {"LinkToAFileInTheOutput",
       [](Target const& target, fs::path const& folder) {
         writeText(folder / "victim", "kept");
         fs::create_directories((folder / firstWritten(target)).parent_path());
         fs::create_symlink(folder / "victim", folder / firstWritten(target));
       },
       ordinary, "",
       [](Target const& target) {
         return "Cannot write through the symbolic link " + firstWritten(target) + "\n";
       },
       false},
      {"LinkToAFolderInTheOutput",
       [](Target const& target, fs::path const& folder) {
         fs::create_directories(folder / "elsewhere");
         fs::create_directories(folder / target.output);
         fs::create_symlink(folder / "elsewhere", folder / target.output / "src");
       },
       ordinary, "",
       [](Target const& target) {
         return "Cannot write through the symbolic link " + target.output + "/src\n";
       },
       false},
      {"OutputIsALink",
       [](Target const& target, fs::path const& folder) {
         if (writesFolder(target)) {
           fs::create_directories(folder / linkTarget(target));
         } else {
           writeText(folder / linkTarget(target), "old");
         }
         fs::create_symlink(linkTarget(target), folder / chosenLink(target));
       },
       chosenLink, "", [](Target const&) { return std::string(); }, false},
      {"OutputIsALinkToNothing",
       [](Target const& target, fs::path const& folder) {
         fs::create_symlink(linkTarget(target), folder / chosenLink(target));
       },
       chosenLink, "",
       [](Target const& target) {
         return "Cannot write through the symbolic link " + chosenLink(target) +
                ": its target is missing\n";
       },
       false},
      {"NameTooLong", [](Target const&, fs::path const&) {},
       [](Target const& target) { return writesFolder(target) ? kLongName : kLongName + ".json"; },
       "", [](Target const&) { return std::string("File name too long: ") + kLongName; }, true},
      {"FileWhereAFolderGoes",
       [](Target const& target, fs::path const& folder) {
         if (writesFolder(target)) {
           fs::create_directories(folder / target.output);
           writeText(folder / target.output / "src", "kept");
         } else {
           fs::create_directories(folder / target.output);
         }
       },
       ordinary, "",
       [](Target const& target) {
         return writesFolder(target)
                    ? "Cannot write into " + target.output + "/src: it is not a folder\n"
                    : "Failed to open file for writing: " + target.output + " (Is a directory)\n";
       },
       false},
      {"EmptyOutput", [](Target const&, fs::path const&) {},
       [](Target const&) { return std::string("''"); }, "",
       [](Target const&) { return std::string("Empty value provided for '--output'.\n"); }, false},
      {"ControlCharacters", [](Target const&, fs::path const&) {}, ordinary, kControlOptions,
       [](Target const& target) {
         // Java has no package of that name; every other target writes the texts escaped.
         return target.command.starts_with("server spring")
                    ? std::string("Invalid package name: 'a\\u0001z'\n")
                    : std::string();
       },
       false},
  };
}

struct HostileRun {
  Target target;
  Hostile hostile;
};

void PrintTo(HostileRun const& run, std::ostream* out) {
  *out << run.target.name << run.hostile.name;
}

std::vector<HostileRun> hostileRuns() {
  std::vector<HostileRun> runs;
  for (Target const& target : kTargets) {
    for (Hostile const& hostile : hostileCases()) {
      bool const insideTheOutput = hostile.name.find("InTheOutput") != std::string::npos;
      // A file target has nothing below its output; its own link case is OutputIsALink.
      if (insideTheOutput && !writesFolder(target)) continue;
      if (hostile.options == kControlOptions && !target.takesPackageOptions) {
        HostileRun run{target, hostile};
        run.hostile.options.clear();  // the document's paths hold the control characters
        runs.push_back(run);
        continue;
      }
      runs.push_back({target, hostile});
    }
  }
  return runs;
}

// Generated sources and settings with a raw control byte other than a line break or a tab would
// not read back as the text they stand for.
void expectNoRawControlBytes(std::map<std::string, std::string> const& entries) {
  for (auto const& [name, state] : entries) {
    std::string const extension = fs::path(name).extension().string();
    if (!state.starts_with("file ")) continue;
    if (extension != ".ts" && extension != ".json" && extension != ".java") continue;
    for (char const c : state.substr(state.find(' ', 5) + 1)) {
      auto const byte = static_cast<unsigned char>(c);
      EXPECT_FALSE(byte < 0x20 && c != '\n' && c != '\t' && c != '\r')
          << name << " holds the byte " << static_cast<int>(byte);
    }
  }
}

class GenerateOutputTest : public ::testing::TestWithParam<HostileRun> {};

TEST_P(GenerateOutputTest, WritesOnlyWhatItMayAndSaysWhenItCannot) {
  Target const& target = GetParam().target;
  Hostile const& hostile = GetParam().hostile;
  fs::path const& folder = corvane::test_support::testFolder();
  hostile.prepare(target, folder);
  if (HasFatalFailure()) return;
  auto const before = snapshot(folder);

  std::string const output = hostile.output(target);
  RunResult const result =
      runCli("generate " + target.command + " -o " + output + " " + hostile.options + " 2>&1");
  auto const after = snapshot(folder);
  std::string const message = hostile.message(target);

  if (!message.empty()) {
    EXPECT_EQ(result.status, 1) << result.output;
    if (hostile.messageIsPrefix) {
      EXPECT_THAT(result.output, StartsWith(message));
    } else {
      EXPECT_EQ(result.output, message);
    }
    EXPECT_THAT(changes(before, after), ::testing::IsEmpty()) << "a refused run wrote";
    return;
  }
  ASSERT_EQ(result.status, 0) << result.output;
  // What changed lies below the output, or for a followed link below its target.
  bool const throughALink = output == chosenLink(target);
  std::string const place = throughALink ? linkTarget(target) : output;
  for (std::string const& changed : changes(before, after)) {
    EXPECT_TRUE(changed == place || changed.starts_with(place + "/")) << changed;
  }
  EXPECT_TRUE(after.contains(writesFolder(target) ? place + "/" + target.written : place));
  if (throughALink) {
    EXPECT_TRUE(fs::is_symlink(folder / output));
  }
  expectNoRawControlBytes(after);
  if (hostile.options == kControlOptions) {
    auto const package = corvane::jv::readFile(folder / output / "package.json");
    EXPECT_EQ(package->root()->stringPropertyValue("name"), "a\x01z");
    EXPECT_EQ(package->root()->stringPropertyValue("version"), "1.0\x1f");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, GenerateOutputTest, ::testing::ValuesIn(hostileRuns()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.target.name) +
                                  paramInfo.param.hostile.name;
                         });

}  // namespace
