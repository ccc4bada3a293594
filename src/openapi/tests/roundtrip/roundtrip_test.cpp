// Runs the round trip of roundtrip_test.py, with the rewrites of rewrite_check.py, on every shared
// OpenAPI document, one test per document, so that CTest spreads the documents over its jobs. The
// independent YAML readers and the rewrites take most of a large document's time, so a large
// document's checks are spread over several tests.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/test_support/program_run.h"
#include "corvane/test_support/test_support.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi {
namespace {

namespace fs = std::filesystem;

struct CheckGroup {
  char const* name;      // the test name's suffix
  char const* readers;   // the script's --readers; none: the rewrites alone
  char const* rewrites;  // the script's --rewrites; none: no rewrites
};

constexpr char const* kAllReaders = "ours-json,ours-yaml,json,pyyaml,ruamel";
constexpr char const* kAllRewrites = "lint-fix,update-version";

// The larger a document, the more tests its checks are spread over. With all checks in one test,
// the 2 to 5 MB documents took 30 to 50 s under load and the GitHub documents (10 and 13 MB)
// minutes: for those, PyYAML, ruamel.yaml and each rewrite (which reads a YAML document twice with
// ruamel.yaml) take longer than our reader and Python's json together. Each test of readers runs
// the round-trip tool again, so the smaller documents keep their readers together.
constexpr CheckGroup kAllChecks[] = {{"", kAllReaders, kAllRewrites}};
constexpr CheckGroup kMediumDocumentGroups[] = {{"_readers", kAllReaders, ""},
                                                {"_rewrites", "", kAllRewrites}};
constexpr CheckGroup kLargeDocumentGroups[] = {{"_ours_and_json", "ours-json,ours-yaml,json", ""},
                                               {"_pyyaml", "pyyaml", ""},
                                               {"_ruamel", "ruamel", ""},
                                               {"_lint_fix", "", "lint-fix"},
                                               {"_update_version", "", "update-version"}};

std::span<CheckGroup const> checkGroups(std::uintmax_t documentSize) {
  constexpr std::uintmax_t kMiB = 1024 * 1024;
  if (documentSize >= 8 * kMiB) return kLargeDocumentGroups;
  if (documentSize >= 2 * kMiB) return kMediumDocumentGroups;
  return kAllChecks;
}

struct RoundTripCase {
  std::string document;  // relative to the shared openapi folder; empty without test data
  CheckGroup group;
};

fs::path corpusDir() { return test_support::testDataDir() / "openapi"; }

// The documents of the openapi folder, and those of the apis-guru folder beside it.
std::vector<std::string> sharedDocuments() {
  std::vector<std::string> documents = test_support::documentsBelow(corpusDir());
  for (std::string const& document :
       test_support::documentsBelow(test_support::testDataDir() / "apis-guru")) {
    documents.push_back("../apis-guru/" + document);
  }
  return documents;
}

std::vector<RoundTripCase> roundTripCases() {
  std::vector<RoundTripCase> cases;
  for (std::string const& document : sharedDocuments()) {
    for (CheckGroup const& group : checkGroups(fs::file_size(corpusDir() / document))) {
      cases.push_back({document, group});
    }
  }
  // One empty case lets the test say why it skips.
  if (cases.empty()) cases.push_back({"", kAllChecks[0]});
  return cases;
}

// The written document, read back by the readers of the case's group, must mean what the original
// means, and so must the document's rewrites where the group checks them; the script prints every
// difference.
void checkRoundTrip(RoundTripCase const& roundTrip) {
  std::string arguments =
      "'" + test_support::sourcePath(CORVANE_ROUNDTRIP_SCRIPT).string() + "' --tool '" +
      test_support::buildPath(CORVANE_ROUNDTRIP_TOOL).string() + "' --config '" +
      test_support::sourcePath(CORVANE_ROUNDTRIP_CONFIG).string() + "' --testdata '" +
      test_support::testDataDir().string() + "' --readers '" + roundTrip.group.readers + "' '" +
      roundTrip.document + "'";
  if (*roundTrip.group.rewrites != '\0') {
    arguments += " --corvane '" + test_support::buildPath(CORVANE_BIN).string() + "' --rewrites " +
                 roundTrip.group.rewrites;
  }
  auto const run = test_support::runProgram(CORVANE_SYSTEM_PYTHON3, arguments);
  EXPECT_EQ(run.status, 0) << run.output;
}

class OpenAPIRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  void SetUp() override {
    if (GetParam().document.empty()) {
      GTEST_SKIP() << "test data not found: " << corpusDir() << " (set CORVANE_TESTDATA)";
    }
  }
};

TEST_P(OpenAPIRoundTrip, DocumentKeepsItsMeaning) { checkRoundTrip(GetParam()); }

INSTANTIATE_TEST_SUITE_P(SharedDocuments, OpenAPIRoundTrip, ::testing::ValuesIn(roundTripCases()),
                         [](auto const& paramInfo) {
                           std::string_view document = paramInfo.param.document;
                           if (document.empty()) return std::string("absent");
                           if (document.substr(0, 3) == "../") document.remove_prefix(3);
                           return test_support::testNameOf(document) + paramInfo.param.group.name;
                         });

}  // namespace
}  // namespace corvane::openapi
