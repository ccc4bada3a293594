// Runs the round trip of roundtrip_test.py, with the rewrites of rewrite_check.py, on every shared
// OpenAPI document, one test per document, so that CTest spreads the documents over its jobs. The
// independent YAML readers and the rewrites take most of a large document's time, so a large
// document gets one test per group of readers and one for its rewrites instead.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/test_support/program_run.h"
#include "corvane/test_support/test_support.h"

namespace corvane::openapi {
namespace {

namespace fs = std::filesystem;

// From this size on, a document's readers are spread over several tests: the GitHub documents
// take 40 s with all readers, the next largest (5 MB) 10 s.
constexpr std::uintmax_t kLargeDocument = 8 * 1024 * 1024;

struct CheckGroup {
  char const* name;     // the test name's suffix
  char const* readers;  // the script's --readers
  bool rewrites;        // whether the script checks the rewrites too
};

// Our reader and Python's json take a few seconds on the largest document; PyYAML, ruamel.yaml
// and the rewrites (which read the document three times) each take longer than those together.
constexpr CheckGroup kAllChecks = {"", "ours-json,ours-yaml,json,pyyaml,ruamel", true};
constexpr CheckGroup kLargeDocumentGroups[] = {
    {"_ours_and_json", "ours-json,ours-yaml,json", false},
    {"_pyyaml", "pyyaml", false},
    {"_ruamel", "ruamel", false},
    {"_rewrites", "", true}};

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
    if (fs::file_size(corpusDir() / document) < kLargeDocument) {
      cases.push_back({document, kAllChecks});
      continue;
    }
    for (CheckGroup const& group : kLargeDocumentGroups) cases.push_back({document, group});
  }
  // One empty case lets the test say why it skips.
  if (cases.empty()) cases.push_back({"", kAllChecks});
  return cases;
}

// The written document, read back by the readers of the case's group, must mean what the original
// means, and so must the document's rewrites where the group checks them; the script prints every
// difference.
void checkRoundTrip(RoundTripCase const& roundTrip) {
  std::string arguments = std::string("'") + CORVANE_ROUNDTRIP_SCRIPT + "' --tool '" +
                          CORVANE_ROUNDTRIP_TOOL + "' --config '" + CORVANE_ROUNDTRIP_CONFIG +
                          "' --readers '" + roundTrip.group.readers + "' '" + roundTrip.document +
                          "'";
  if (roundTrip.group.rewrites) arguments += std::string(" --corvane '") + CORVANE_BIN + "'";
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
