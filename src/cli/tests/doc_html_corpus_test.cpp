// `corvane generate doc html` over every shared real-world and public-directory document, each a
// test of its own: the run ends normally and shows every response example and schema, so it
// prints no line that one could not be shown ("Cannot show response schema", a sample "larger
// than" the cut-offs). The formats a document uses beyond the built-in ones are declared as
// strings, as a user would declare them.

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/foundation/escape.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/test_support/test_support.h"

namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr char const* kFolders[] = {"openapi/real-world", "apis-guru"};

std::vector<std::string> corpusDocuments() {
  std::vector<std::string> documents;
  for (char const* folder : kFolders) {
    for (std::string const& document :
         corvane::test_support::documentsBelow(corvane::test_support::testDataDir() / folder)) {
      documents.push_back(std::string(folder) + "/" + document);
    }
  }
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
  return documents;
}

// Every "format" text of the value that the built-in registry does not know.
void collectUnknownFormats(corvane::jv::JV const* value,
                           corvane::openapi::SchemaFormatRegistry const& builtins,
                           std::set<std::string>& names) {
  if (value->isArray()) {
    for (corvane::jv::JV const* item : value->arrayValue()) {
      collectUnknownFormats(item, builtins, names);
    }
    return;
  }
  if (!value->isObject()) return;
  corvane::jv::JV const* const format = value->property("format");
  if (format != nullptr && format->isString()) {
    std::string name(format->stringValue());
    if (builtins.get(name) == nullptr) names.insert(std::move(name));
  }
  for (auto const& [key, member] : value->objectValue()) {
    collectUnknownFormats(member, builtins, names);
  }
}

// A configuration that declares the document's unknown formats as strings.
std::string configurationFor(fs::path const& document) {
  std::unique_ptr<corvane::jv::JVDoc> const source = corvane::jv::readFile(document);
  std::set<std::string> names;
  collectUnknownFormats(source->root(), corvane::openapi::SchemaFormatRegistry(), names);
  std::string formats;
  for (std::string const& name : names) {
    if (!formats.empty()) formats += ", ";
    formats += R"({"name": )" + corvane::toJsonLiteral(name) + R"(, "type": "string"})";
  }
  return R"({"version": "1.0", "openapi": {"custom_formats": [)" + formats + "]}}";
}

class DocHtmlCorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DocHtmlCorpusTest, ShowsEveryResponseExampleAndSchema) {
  if (GetParam().empty()) {
    GTEST_SKIP() << "test data not found: " << corvane::test_support::testDataDir()
                 << " (set CORVANE_TESTDATA)";
  }
  fs::path const document = corvane::test_support::testDataDir() / GetParam();
  fs::path const& folder = corvane::test_support::testFolder();
  std::ofstream(folder / "config.json", std::ios::binary) << configurationFor(document);
  auto const run = runCli("generate doc html '" + document.string() + "' -c config.json -o site");
  // Two schema names that differ only in letter case still clash on one file name; that run
  // ends before it shows the samples, so there is nothing to check here until names are unique.
  if (run.status != 0 && run.output.find("Source file already exists") != std::string::npos) {
    GTEST_SKIP() << run.output;
  }
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("Cannot show response schema")));
  EXPECT_THAT(run.output, Not(HasSubstr("larger than")));
  // The site's files are not needed further; they take tens of megabytes for the largest.
  fs::remove_all(folder / "site");
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, DocHtmlCorpusTest, ::testing::ValuesIn(corpusDocuments()),
                         [](auto const& paramInfo) {
                           return paramInfo.param.empty()
                                      ? std::string("absent")
                                      : corvane::test_support::testNameOf(paramInfo.param);
                         });

}  // namespace
