// Robustness over the shared corpus: every document of openapi/examples and openapi/real-world is
// linted with each built-in rule set, twice from two reads; neither run may throw, and the two
// reports must be the same text.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"
#include "corvane/test_support/test_support.h"

namespace corvane::openapi_lint {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpusDocuments(fs::path const& folder) {
  std::vector<fs::path> documents;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    std::string const extension = entry.path().extension().string();
    if (entry.is_regular_file() &&
        (extension == ".json" || extension == ".yaml" || extension == ".yml")) {
      documents.push_back(entry.path());
    }
  }
  std::sort(documents.begin(), documents.end());
  return documents;
}

// The JSON report of one lint of the document with the rule set.
std::string lintReport(openapi::OpenAPIReadResult& document, fs::path const& file,
                       std::string const& setId) {
  std::ostringstream out;
  Linter linter(out);
  auto const config = jv::readString(R"({"extends": [")" + setId + R"("]})", FileFormat::JSON);
  linter.setConfig(config->root());
  linter.setFormatter("json");
  linter.process(&document, file.string());
  return out.str();
}

class LintCorpusTest : public ::testing::TestWithParam<char const*> {};

TEST_P(LintCorpusTest, EveryRulesetLintsEveryDocumentStably) {
  registerStandardStuff();
  fs::path const folder = test_support::testDataDir() / "openapi" / GetParam();
  if (!fs::is_directory(folder)) GTEST_SKIP() << "test data folder absent: " << folder;
  std::vector<fs::path> const documents = corpusDocuments(folder);
  ASSERT_FALSE(documents.empty());
  for (fs::path const& file : documents) {
    // Two reads, so that nothing in the report can hang on where the model sits in memory; each
    // serves every rule set, since checking leaves the model as it is. Unchecked: custom formats
    // that no configuration declares are the reader's concern, not the linter's.
    auto const firstRead = openapi::uncheckedReadFromFile(file);
    auto const secondRead = openapi::uncheckedReadFromFile(file);
    for (std::string const setId : {"all", "recommended", "strict", "json-api"}) {
      SCOPED_TRACE(file.string() + " with " + setId);
      std::string first;
      std::string second;
      ASSERT_NO_THROW(first = lintReport(*firstRead, file, setId));
      ASSERT_NO_THROW(second = lintReport(*secondRead, file, setId));
      EXPECT_FALSE(first.empty());
      EXPECT_EQ(first, second);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, LintCorpusTest, ::testing::Values("examples", "real-world"),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param) == "examples" ? "Examples"
                                                                             : "RealWorld";
                         });

}  // namespace
}  // namespace corvane::openapi_lint
