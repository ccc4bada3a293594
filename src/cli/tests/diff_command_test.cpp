// Runs `corvane diff` on small fixtures and checks outputs, exit statuses and rewritten files.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "schema_chain.h"

namespace {

using corvane::cli_test::readFile;
using corvane::cli_test::runCli;

namespace fs = std::filesystem;

using corvane::cli_test::fixture;

// Source of most comparisons here; the version tests rely on its text holding "version": "1.0.0",
// which they raise or replace.
std::string const kBase = fixture("diff", "base.json");

TEST(DiffCommand, IdenticalDocuments) {
  // With no changes the default stylish output is only the destination's path as a header line,
  // and the exit status is 0.
  auto const stylish = runCli("diff " + kBase + " " + kBase);
  EXPECT_EQ(stylish.status, 0);
  EXPECT_EQ(stylish.output, kBase + "\n");

  // The status report says the same in words instead of printing the bare header.
  auto const status = runCli("diff --report status " + kBase + " " + kBase);
  EXPECT_EQ(status.status, 0);
  EXPECT_EQ(status.output, "No changes\n");
}

TEST(DiffCommand, ChangedTitleIsBreaking) {
  std::string const dest = fixture("diff", "title_changed.json");
  // Stylish form: the path as a header, then each change as line, column, severity and message in
  // padded columns; the breaking change makes the status 1.
  auto const stylish = runCli("diff " + kBase + " " + dest);
  EXPECT_EQ(stylish.status, 1);
  EXPECT_EQ(stylish.output, dest + "\n  1  1  breaking  Metadata changed\n");

  // Unix form: one line per change, path:line:column: message [severity].
  auto const unix = runCli("diff --formatter unix " + kBase + " " + dest);
  EXPECT_EQ(unix.status, 1);
  EXPECT_EQ(unix.output, dest + ":1:1: Metadata changed [breaking].\n");

  // Visual Studio form: path(line,column): severity: message.
  auto const vs = runCli("diff --formatter visualstudio " + kBase + " " + dest);
  EXPECT_EQ(vs.status, 1);
  EXPECT_EQ(vs.output, dest + "(1,1): breaking: Metadata changed.\n");
}

TEST(DiffCommand, VersionOnlyChangeIsNotBreaking) {
  // A change of the version alone is not breaking, so the run exits with 0.
  EXPECT_EQ(runCli("diff " + kBase + " " + fixture("diff", "version_only.json")).status, 0);
}

TEST(DiffCommand, RemovedPathIsBreakingForEveryReport) {
  std::string const dest = fixture("diff", "removed_path.json");
  // Every report form must fail on the removal, not only the default one; SCOPED_TRACE names the
  // form that does not.
  for (char const* report : {"status", "changelog", "detailed"}) {
    SCOPED_TRACE(report);
    EXPECT_EQ(runCli(std::string("diff --report ") + report + " " + kBase + " " + dest).status, 1);
  }
  // The JSON form of the status report is a one-member object naming the severity.
  auto const status = runCli("diff --report status --formatter json " + kBase + " " + dest);
  EXPECT_EQ(status.output, "{\n  \"status\": \"breaking\"\n}\n");
}

TEST(DiffCommand, AddedPath) {
  auto const result = runCli("diff " + kBase + " " + fixture("diff", "added_path.json"));
  EXPECT_EQ(result.status, 0);
  // Adding an operation is not breaking, hence status 0; only the presence of the message is
  // checked, not its place or wording around it.
  EXPECT_NE(result.output.find("Added operation GET /owners"), std::string::npos) << result.output;
}

// The operation removed from a path that keeps another one was deprecated: the changelog lists it
// among the deprecated operations as well as among the removed ones.
TEST(DiffCommand, OperationRemovedWhileDeprecatedIsListedAsDeprecated) {
  std::string const dest = fixture("diff", "deprecated_get_removed.json");
  std::string const files = fixture("diff", "deprecated_get_source.json") + " " + dest;
  // Two entries for one operation at two places: the removal at 6:14 and the deprecation at 5:11,
  // with the removal printed first.
  auto const stylish = runCli("diff " + files);
  EXPECT_EQ(stylish.status, 1);
  EXPECT_EQ(stylish.output, dest +
                                "\n  6  14  breaking  Removed operation GET /a\n"
                                "  5  11      none  Deprecated operation GET /a\n");

  // Markdown groups the same two entries under section headings, each with its place as (line,
  // column).
  auto const markdown = runCli("diff --formatter markdown " + files);
  EXPECT_EQ(markdown.status, 1);
  EXPECT_EQ(markdown.output,
            "\n## Operations Removed\n\n- GET /a at (6, 14)\n\n\n"
            "## Operations Deprecated\n\n- GET /a at (5, 11)\n\n");
}

TEST(DiffCommand, UnknownFormatterIsRefusedByTheParser) {
  // 2>&1 brings the parser's message into the output; the check only makes sure no report was
  // printed for the unknown formatter name.
  auto const result = runCli("diff --formatter text " + kBase + " " + kBase + " 2>&1");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output.find("No changes"), std::string::npos);
}

TEST(DiffCommand, RejectedDocumentIsAnError) {
  std::string const bad = fixture("diff", "rejected.json");
  auto const result = runCli("diff " + kBase + " " + bad);
  EXPECT_EQ(result.status, 1);
  // rfind with position 0 tests that the output begins with the refusal and the reader's first
  // message; more text may follow.
  EXPECT_EQ(
      result.output.rfind(
          "Invalid OpenAPI document " + bad + ":\nA string value is expected for 'title'.", 0),
      0u)
      << result.output;
}

// A document the value layer refuses is reported as the other refusals are, with the read error's
// file, line, column and cause.
TEST(DiffCommand, ReadErrorIsARefusalWithItsPlace) {
  std::string const bad = fixture("diff", "duplicate_key.json");
  auto const result = runCli("diff " + kBase + " " + bad);
  EXPECT_EQ(result.status, 1);
  // The read error keeps its own form, path:line:column: cause, after the JSON parse error prefix,
  // and the whole output is that one refusal.
  EXPECT_EQ(result.output, "Invalid OpenAPI document " + bad + ":\nJSON parse error: " + bad +
                               ":2:41: Duplicate key 'title'\n");
}

// A comparison that stops past the nesting limit prints no report in any form and rewrites no
// version: every run prints the one message and leaves the folder as it was.
TEST(DiffCommand, NestingPastTheLimitPrintsOnlyTheMessage) {
  fs::path const dir = corvane::test_support::testFolder();
  // Both documents are written into the test's own folder and named relatively below, as the runs
  // take that folder as their working place.
  std::ofstream(dir / "short.yaml", std::ios::binary) << corvane::cli_test::schemaChain(3);
  std::ofstream(dir / "deep.yaml", std::ios::binary) << corvane::cli_test::schemaChain(1001);
  // Taken before any run, so each later comparison shows that no file was created, written or
  // rewritten, --update-version included.
  auto const files = corvane::cli_test::snapshot(dir);
  auto const plain = runCli("diff short.yaml deep.yaml", dir);
  EXPECT_EQ(plain.status, 1);
  // The message begins with the destination's name and the schema at which the nesting stops.
  EXPECT_EQ(plain.output.rfind("deep.yaml: Schema /components/schemas/S1001 is nested", 0), 0u)
      << plain.output;
  // One line only: the first newline is the last character. On empty output both sides would be
  // npos, which the check above already rules out.
  EXPECT_EQ(plain.output.find('\n'), plain.output.size() - 1) << plain.output;
  // 19 runs in all: --update-version alone, then each of the 3 reports with each of the 6
  // formatters.
  std::vector<std::string> variants = {"--update-version"};
  for (char const* report : {"status", "changelog", "detailed"}) {
    for (char const* formatter : {"html", "json", "markdown", "stylish", "unix", "visualstudio"})
      variants.push_back(std::string("--report ") + report + " --formatter " + formatter);
  }
  for (std::string const& variant : variants) {
    SCOPED_TRACE(variant);
    auto const result = runCli("diff " + variant + " short.yaml deep.yaml", dir);
    EXPECT_EQ(result.status, 1);
    // Every variant prints exactly the plain run's message, byte for byte, whatever report or
    // format it asked for.
    EXPECT_EQ(result.output, plain.output);
    EXPECT_EQ(corvane::cli_test::snapshot(dir), files);
  }
}

// The changes of a detailed JSON report, each as its members other than line and column.
std::vector<std::string> changesWithoutPlaces(std::string const& report) {
  std::vector<std::string> changes;
  auto const document = corvane::jv::readString(report, corvane::FileFormat::JSON);
  // Each change object becomes one string of key=value pairs in member order, each pair followed
  // by a space; {"type": "key_added", "key": "/x", "line": 3} gives "type=key_added key=/x ".
  // Every member kept must be a string.
  for (corvane::jv::JV const* change : document->root()->arrayValue()) {
    std::string text;
    for (auto const& [key, value] : change->objectValue()) {
      if (key == "line" || key == "column") continue;
      text += std::string(key) + "=" + std::string(value->stringValue()) + " ";
    }
    changes.push_back(text);
  }
  return changes;
}

// Tests that let diff rewrite the destination's version; each test gets a folder of its own, and
// destinations are copies made in it so the shared fixtures stay as they are.
class DiffUpdateVersion : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = corvane::test_support::testFolder(); }

  std::string copy(std::string const& name) {
    fs::path const target = dir_ / name;
    // copy_file with default options throws if the target already exists, so each name can be
    // copied once per test.
    fs::copy_file(fixture("diff", name), target);
    return target.string();
  }

  fs::path dir_;
};

TEST_F(DiffUpdateVersion, BreakingChangeRaisesMajor) {
  std::string const dest = copy("title_changed.json");
  // Breaking change from 1.0.0, so the major is raised to 2.0.0; with --update-version nothing is
  // printed, yet the status still reports the breaking change.
  auto const result = runCli("diff --update-version " + kBase + " " + dest, dir_);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output, "");
  EXPECT_NE(readFile(dest).find("\"version\": \"2.0.0\""), std::string::npos) << readFile(dest);
}

TEST_F(DiffUpdateVersion, NoChangeLeavesTheFileUntouched) {
  std::string const dest = copy("base.json");
  // The write time is checked along with the bytes, to show the file was not written at all rather
  // than written again with the same text.
  auto const before = fs::last_write_time(dest);
  std::string const text = readFile(dest);
  auto const result = runCli("diff --update-version " + kBase + " " + dest, dir_);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(readFile(dest), text);
  EXPECT_EQ(fs::last_write_time(dest), before);
}

// The version the destination gets: the source's raised by the weight of the changes, unless the
// destination already stands higher.
TEST_F(DiffUpdateVersion, VersionFollowsTheChangesUnlessTheDestinationIsAhead) {
  // Each row edits one fragment of base.json into a destination. Adding a summary is
  // non-functional: 1.0.0 becomes 1.0.1, status 0. A changed title is breaking and would give
  // 2.0.0, but the destination's 3.0.0 is higher and stays, status 1.
  struct {
    char const* name;
    std::string from;  // a text of base.json
    std::string to;    // what the destination has instead
    int status;
    char const* version;  // after the run
  } const rows[] = {
      {"NonFunctionalChangeRaisesPatch", "\"get\": {\"responses\"",
       "\"get\": {\"summary\": \"List\", \"responses\"", 0, "1.0.1"},
      {"DestinationAheadKeepsItsVersion", "\"title\": \"Pets\", \"version\": \"1.0.0\"",
       "\"title\": \"Pet store\", \"version\": \"3.0.0\"", 1, "3.0.0"},
  };
  std::string const base = readFile(kBase);
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    std::string text = base;
    // Stops the row if the fragment is not in base.json, as the edit below needs its position.
    ASSERT_NE(text.find(row.from), std::string::npos);
    text.replace(text.find(row.from), row.from.size(), row.to);
    // Each row writes its own destination, named after the row, so no row sees another's rewrite.
    fs::path const dest = dir_ / (std::string(row.name) + ".json");
    std::ofstream(dest, std::ios::binary) << text;
    auto const result = runCli("diff --update-version " + kBase + " " + dest.string(), dir_);
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.output, "");
    // The version is looked up as written text, in the JSON form "version": "X".
    std::string const written = readFile(dest);
    EXPECT_NE(written.find(std::string("\"version\": \"") + row.version + "\""), std::string::npos)
        << written;
    // A version that stays is not written anew: the file keeps its bytes.
    if (std::string(row.version) == "3.0.0") {
      EXPECT_EQ(written, text);
    }
  }
}

// The destination is written back whole: a parameter given by a reference to a later path keeps
// its place, so ".../parameters/1" still names dep_id and the file reads back.
TEST_F(DiffUpdateVersion, RewriteKeepsTheOrderOfParameterLists) {
  fs::path const source = corvane::cli_test::dataDir() / "forward_parameter_refs.yaml";
  // The destination is the source with one operation added under a new path, appended at two-space
  // indentation.
  std::string const added =
      readFile(source) + "  /added:\n    get:\n      responses: {'200': {description: ok}}\n";
  fs::path const dest = dir_ / "apps.yaml";
  fs::path const untouched = dir_ / "untouched.yaml";
  std::ofstream(dest, std::ios::binary) << added;
  // An identical second copy that no run rewrites, kept as the baseline for the comparison below.
  std::ofstream(untouched, std::ios::binary) << added;
  auto const result =
      runCli("diff --update-version " + source.string() + " " + dest.string(), dir_);
  // The added path is not breaking: status 0, no output, and version 1.1.0 in the rewritten file.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  std::string const text = readFile(dest);
  EXPECT_NE(text.find("version: 1.1.0"), std::string::npos) << text;
  // The reference to parameters/0 of another path still comes first and dep_id second, in the
  // block form the rewrite writes.
  EXPECT_NE(text.find("      parameters:\n"
                      "      - $ref: \"#/paths/~1z~1%7Bapp_id%7D/get/parameters/0\"\n"
                      "      - name: dep_id\n"),
            std::string::npos)
      << text;
  // Compared with the source, the rewritten file holds the same changes as before the rewrite.
  auto const before = runCli(
      "diff --report detailed --formatter json " + source.string() + " " + untouched.string(),
      dir_);
  // Both comparisons use the detailed JSON report, so their changes can be parsed and set side by
  // side.
  auto const after = runCli(
      "diff --report detailed --formatter json " + source.string() + " " + dest.string(), dir_);
  EXPECT_EQ(after.status, before.status);
  // Places are left out, since the rewrite may move lines; every other member of each change, and
  // the order of the changes, must match.
  EXPECT_EQ(changesWithoutPlaces(after.output), changesWithoutPlaces(before.output));
}

// The file, the text it found and the form it takes, without the version library's own words.
TEST_F(DiffUpdateVersion, InvalidVersionIsRefusedNamingTheFileAndTheText) {
  // Each row sets the source's and the destination's version and says which of the two files the
  // message must name.
  struct {
    char const* name;
    char const* sourceVersion;
    char const* destVersion;
    bool sourceNamed;
  } const rows[] = {
      {"DestinationWord", "1.0.0", "latest", false},
      {"SourceIsReadFirst", "70", "2.0", true},
      {"DestinationTwoNumbers", "1.0.0", "2.0", false},
  };
  std::string const base = readFile(kBase);
  std::string const added = readFile(fixture("diff", "added_path.json"));
  for (auto const& row : rows) {
    SCOPED_TRACE(row.name);
    // Replaces the first 1.0.0 in the text with the row's version and writes the result to a file
    // named after the row and the suffix.
    auto const withVersion = [&](std::string text, std::string const& suffix, char const* version) {
      text.replace(text.find("1.0.0"), 5, version);
      fs::path const path = dir_ / (std::string(row.name) + suffix);
      std::ofstream(path, std::ios::binary) << text;
      return path.string();
    };
    std::string const source = withVersion(base, "-source.json", row.sourceVersion);
    // The destination is added_path.json, so with valid versions the run would have a change to
    // write.
    std::string const dest = withVersion(added, "-dest.json", row.destVersion);
    std::string const text = readFile(dest);
    // DestinationWord: a valid source and "latest" at the destination, so the destination and
    // "latest" are named. SourceIsReadFirst: both are invalid ("70" and "2.0"), and only the
    // source is named, as it is checked first.
    auto const result = runCli("diff --update-version " + source + " " + dest, dir_);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, (row.sourceNamed ? source : dest) + ": info.version is \"" +
                                 (row.sourceNamed ? row.sourceVersion : row.destVersion) +
                                 "\"; expected major.minor.patch, three whole numbers without "
                                 "leading zeros (each below 2^64), optionally followed by -alpha, "
                                 "-beta or -rc (with an optional .N) and by +build metadata (such "
                                 "as 1.2.3 or 2.0.0-rc.1)\n");
    // A refused version leaves the destination's bytes as they were.
    EXPECT_EQ(readFile(dest), text);
  }
}

}  // namespace
