// Robustness over the shared corpus: every document of openapi/examples and openapi/real-world is
// linted with each built-in rule set, twice from two reads, in a test of its own; neither run may
// throw, and the two reports must be the same text.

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

fs::path corpusDir() { return test_support::testDataDir() / "openapi"; }

// The documents of the examples and real-world folders, relative to the shared openapi folder: a
// test each, so that CTest spreads them over its jobs.
std::vector<std::string> corpusDocuments() {
  std::vector<std::string> documents;
  for (std::string const folder : {"examples", "real-world"}) {
    for (std::string const& document : test_support::documentsBelow(corpusDir() / folder)) {
      documents.push_back(folder + "/" + document);
    }
  }
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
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

class LintCorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LintCorpusTest, EveryRulesetLintsTheDocumentStably) {
  registerStandardStuff();
  if (GetParam().empty()) GTEST_SKIP() << "test data folder absent: " << corpusDir();
  fs::path const file = corpusDir() / GetParam();
  // Two reads, so that nothing in the report can hang on where the model sits in memory; each
  // serves every rule set, since checking leaves the model as it is. Unchecked: custom formats
  // that no configuration declares are the reader's concern, not the linter's.
  auto const firstRead = openapi::uncheckedReadFromFile(file);
  auto const secondRead = openapi::uncheckedReadFromFile(file);
  for (std::string const setId : {"all", "recommended", "strict", "json-api"}) {
    SCOPED_TRACE(setId);
    std::string first;
    std::string second;
    ASSERT_NO_THROW(first = lintReport(*firstRead, file, setId));
    ASSERT_NO_THROW(second = lintReport(*secondRead, file, setId));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
  }
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, LintCorpusTest, ::testing::ValuesIn(corpusDocuments()),
                         [](auto const& paramInfo) {
                           return paramInfo.param.empty()
                                      ? std::string("absent")
                                      : test_support::testNameOf(paramInfo.param);
                         });

}  // namespace
}  // namespace corvane::openapi_lint
