// Guards the program's outputs on every shared OpenAPI document while readers and models are
// reworked for speed: lint (stylish and JSON), format to JSON and YAML, and diff of each document
// against itself (and of the Stripe pair) must print exactly what the recorded digests say.
//
// Stylish reports print the document's absolute path, so every document is copied into one fixed
// folder per document and the program runs there. A lock on that folder keeps two test runs (this
// suite run twice at once, or two build trees) from sharing it.
//
// Recording: CORVANE_RECORD_OUTPUT_DIGESTS=1 build/src/cli/corvane_cli_tests
//   --gtest_filter='Documents/OutputDigestTest.*' appends every line to data/output_digests.txt
//   (empty it first, sort it afterwards).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "cli_test_support.h"
#include "corvane/test_support/test_support.h"

namespace corvane::cli {
namespace {

namespace fs = std::filesystem;
using cli_test::readFile;
using cli_test::runCli;

fs::path const kDataDir = cli_test::dataDir() / "output_digests";
fs::path const kDigestFile = kDataDir / "digests.txt";
fs::path const kConfig = kDataDir / "custom-formats.yaml";
fs::path const kFixedRoot = "/tmp/corvane-output-digests";

std::string const kStripeOld = "real-world/stripe/spec3.2023-03-16.yaml";
std::string const kStripeNew = "real-world/stripe/spec3.2023-08-31.yaml";

// FNV-1a, 64 bits: enough to notice any change of an output.
std::string digest(std::string const& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (unsigned char const c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  std::ostringstream out;
  out << std::hex << hash << ' ' << std::dec << text.size();
  return out.str();
}

fs::path openapiDir() { return test_support::testDataDir() / "openapi"; }

// Every JSON and YAML document under the shared openapi folder, relative to it, sorted.
std::vector<std::string> documents() {
  std::vector<std::string> found;
  std::error_code error;
  if (!fs::is_directory(openapiDir(), error)) return {"(no test data)"};
  for (auto const& entry : fs::recursive_directory_iterator(openapiDir())) {
    auto const extension = entry.path().extension();
    if (entry.is_regular_file() &&
        (extension == ".json" || extension == ".yaml" || extension == ".yml")) {
      found.push_back(fs::relative(entry.path(), openapiDir()).generic_string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string folderName(std::string const& document) {
  std::string name = document;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::map<std::string, std::string> recordedDigests() {
  std::map<std::string, std::string> recorded;
  std::ifstream input(kDigestFile);
  std::string line;
  while (std::getline(input, line)) {
    auto const tab = line.find('\t', line.find('\t') + 1);
    if (tab != std::string::npos) recorded[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return recorded;
}

// Holds an exclusive lock on a folder's lock file for its lifetime.
class FolderLock {
 public:
  explicit FolderLock(fs::path const& folder)
      : fd_(::open((folder / ".lock").c_str(), O_CREAT | O_RDWR, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(FolderLock const&) = delete;
  FolderLock& operator=(FolderLock const&) = delete;

 private:
  int fd_;
};

class OutputDigestTest : public ::testing::TestWithParam<std::string> {
 protected:
  // Runs corvane in `folder` with standard error joined to the output; the digest covers the exit
  // status, what was printed and, for `written`, the file the run wrote.
  void check(std::string const& command, fs::path const& folder, std::string const& arguments,
             std::string const& written = "") {
    if (!written.empty()) fs::remove(folder / written);
    auto const run = runCli(arguments + " 2>&1", folder);
    std::string text = "status " + std::to_string(run.status) + "\n" + run.output;
    if (!written.empty()) text += "\n--- " + written + "\n" + readFile(folder / written);
    std::string const key = GetParam() + "\t" + command;
    std::string const actual = digest(text);
    if (std::getenv("CORVANE_RECORD_OUTPUT_DIGESTS") != nullptr) {
      std::ofstream(kDigestFile, std::ios::app) << key << '\t' << actual << '\n';
      return;
    }
    auto const it = recorded_.find(key);
    ASSERT_NE(it, recorded_.end()) << "no digest recorded for " << key;
    EXPECT_EQ(it->second, actual) << key << " printed:\n" << run.output.substr(0, 4000);
  }

  std::map<std::string, std::string> recorded_ = recordedDigests();
};

TEST_P(OutputDigestTest, OutputsMatchTheRecordedDigests) {
  std::string const& document = GetParam();
  if (!fs::is_directory(openapiDir())) GTEST_SKIP() << "shared test data not found";
  fs::path const folder = kFixedRoot / folderName(document);
  fs::create_directories(folder);
  FolderLock const lock(folder);
  fs::path const name = fs::path(document).filename();
  fs::copy_file(openapiDir() / document, folder / name, fs::copy_options::overwrite_existing);
  std::string const config = "--config '" + kConfig.string() + "' ";
  std::string const file = "'" + name.string() + "'";

  check("lint-stylish", folder, "lint " + config + file);
  check("lint-json", folder, "lint " + config + "--formatter json " + file);
  check("format-json", folder, "format --output out.json " + file, "out.json");
  check("format-yaml", folder, "format --output out.yaml " + file, "out.yaml");
  check("diff-self", folder, "diff " + config + file + " " + file);
  if (document == kStripeOld) {
    fs::path const newer = fs::path(kStripeNew).filename();
    fs::copy_file(openapiDir() / kStripeNew, folder / newer, fs::copy_options::overwrite_existing);
    std::string const pair = file + " '" + newer.string() + "'";
    check("diff-stripe-changelog", folder, "diff " + config + pair);
    check("diff-stripe-detailed-json", folder,
          "diff " + config + "--report detailed --formatter json " + pair);
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, OutputDigestTest, ::testing::ValuesIn(documents()),
                         [](auto const& paramInfo) { return folderName(paramInfo.param); });

}  // namespace
}  // namespace corvane::cli
