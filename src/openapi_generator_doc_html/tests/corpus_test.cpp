// Every document of the shared examples, real-world and public-directory folders gives a site with
// the default settings and with a page per operation, each document and layout in a test of its
// own: the run ends normally, shows every response example and schema (it prints no line that a
// sample was "larger than" the cut-offs, nor that a response schema cannot be shown), every .astro
// and .ts file is valid UTF-8, and every operation has a component file and an anchor of its own.
// Files are checked as the site writes them and not kept, since some sites take tens of megabytes.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator_doc_html/plugin.h"
#include "corvane/test_support/program_run.h"
#include "corvane/test_support/test_support.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::doc_html {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

struct CorpusCase {
  std::string document;  // relative to the shared test data folder; empty when it is absent
  char const* layout;    // the doc_html settings added to the configuration
  char const* layoutName;
};

constexpr char const* kLayouts[][2] = {{"", "Default"},
                                       {"      operations: separate\n", "Separate"}};

std::vector<CorpusCase> corpusCases() {
  std::vector<std::string> documents;
  for (std::string const folder : {"openapi/examples", "openapi/real-world", "apis-guru"}) {
    for (std::string const& document :
         test_support::documentsBelow(test_support::testDataDir() / folder)) {
      documents.push_back(folder + "/" + document);
    }
  }
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
  std::vector<CorpusCase> cases;
  for (std::string const& document : documents) {
    for (auto const& [layout, name] : kLayouts) cases.push_back({document, layout, name});
  }
  return cases;
}

std::string testNameOf(CorpusCase const& row) {
  return test_support::testNameOf(std::string(row.layoutName) + "_" + row.document);
}

// Checks each file as the site writes it, and keeps only what the checks need.
class CheckingFileSystem final : public FileSystem {
 public:
  bool exists(std::string_view /*path*/) const override { return false; }
  std::string read(std::string_view /*path*/) const override { return ""; }
  void mkdirp(std::string_view /*path*/) override {}
  void write(std::string_view path, std::string_view content) override {
    std::string const file(path);
    if ((file.ends_with(".astro") || file.ends_with(".ts")) && !isValidUtf8(content)) {
      notUtf8.push_back(file);
    }
    if (file.find("/src/components/operations/") != std::string::npos) {
      ++operationComponents;
      ++anchors[firstId(content)];
    }
  }

  std::vector<std::string> notUtf8;
  std::size_t operationComponents = 0;
  std::map<std::string, int> anchors;

 private:
  static bool isValidUtf8(std::string_view text) {
    try {
      utf8Length(text);
      return true;
    } catch (...) {
      return false;
    }
  }
  // The operation element's id, the first attribute "id" of the component.
  static std::string firstId(std::string_view text) {
    std::string_view const opening = " id=\"";
    auto const start = text.find(opening);
    if (start == std::string_view::npos) return "";
    auto const from = start + opening.size();
    return std::string(text.substr(from, text.find('"', from) - from));
  }
};

// What the run prints to standard output while this lives.
class CapturedOutput {
 public:
  CapturedOutput() : previous_(std::cout.rdbuf(text_.rdbuf())) {}
  ~CapturedOutput() { std::cout.rdbuf(previous_); }
  CapturedOutput(CapturedOutput const&) = delete;
  CapturedOutput& operator=(CapturedOutput const&) = delete;

  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* previous_;
};

std::string readText(fs::path const& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DocHtmlCorpus : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(DocHtmlCorpus, EveryOperationHasFilesAndAnAnchorOfItsOwn) {
  CorpusCase const& row = GetParam();
  if (row.document.empty()) {
    GTEST_SKIP() << "test data not found: " << test_support::testDataDir()
                 << " (set CORVANE_TESTDATA)";
  }
  fs::path const document = test_support::testDataDir() / row.document;
  std::string config = readText(
      test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_DOC_HTML_TEST_DIR) / "corpus.yaml");
  if (*row.layout != '\0')
    config += std::string("commands:\n  generate:\n    doc_html:\n") + row.layout;
  fs::path const configFile = test_support::testFolder() / "config.yaml";
  std::ofstream(configFile, std::ios::binary) << config;

  auto const configDocument = jv::readFile(configFile);
  openapi::SchemaFormatRegistry formats;
  formats.fromJV(configDocument->findNode("/openapi/custom_formats"));
  std::size_t operations = 0;
  auto const read = openapi::checkedReadFromFile(document, &formats);
  for (openapi::OperationInfo const& info : openapi::OperationIterator(read->openapi.get())) {
    if (info.operation != nullptr) ++operations;
  }

  Generator generator;
  auto files = std::make_unique<CheckingFileSystem>();
  CheckingFileSystem const& checked = *files;
  generator.context().setFS(std::move(files));
  generator.setInputPath(document.string());
  generator.setConfigFilePath(configFile.string());
  generator.addPlugin(std::make_unique<Plugin>(generator.context()))->setOutputPath("site");
  std::string printed;
  {
    CapturedOutput const output;
    ASSERT_NO_THROW(generator.run());
    printed = output.text();
  }

  EXPECT_THAT(printed, Not(HasSubstr("larger than")));
  EXPECT_THAT(printed, Not(HasSubstr("Cannot show response schema")));

  EXPECT_EQ(checked.notUtf8, std::vector<std::string>());
  EXPECT_EQ(checked.operationComponents, operations);
  for (auto const& [id, count] : checked.anchors) EXPECT_EQ(count, 1) << id;
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, DocHtmlCorpus, ::testing::ValuesIn(corpusCases()),
                         [](auto const& paramInfo) { return testNameOf(paramInfo.param); });

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
