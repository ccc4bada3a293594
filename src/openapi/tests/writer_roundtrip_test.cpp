// Whole documents read and written back: the source key order survives, and over the shared
// corpus a rewrite reads without issue and is stable (writing the re-read model gives the same
// bytes), in JSON and in YAML.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/writer.h"
#include "corvane/test_support/test_support.h"
#include "corvane/test_support/tree_paths.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

std::filesystem::path const kFixtures =
    test_support::sourcePath(CORVANE_OPENAPI_TEST_DIR) / "writer";

using writer_test::readText;

TEST(WriterRoundTrip, KeepsTheSourceOrderAndWritesWhatTheModelMeans) {
  auto const result = checkedReadFromFile(kFixtures / "source_order.json");
  std::string written;
  writeToString(result.get(), written, FileFormat::JSON);
  // Source order everywhere; "required" added to the path parameter after its source keys;
  // "definitions" back as "$defs" (entries in source order); "const" back as "enum"; the
  // operation's empty "security" kept.
  EXPECT_EQ(written, readText(kFixtures / "source_order_written.json"));
}

std::filesystem::path sharedDocumentsDir() { return test_support::testDataDir() / "openapi"; }

std::vector<std::string> corpusDocuments() {
  std::vector<std::string> documents;
  for (char const* folder : {"examples", "real-world"}) {
    std::filesystem::path const dir = sharedDocumentsDir() / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(dir)) {
      auto const extension = entry.path().extension();
      if (extension == ".json" || extension == ".yaml") {
        documents.push_back(std::filesystem::relative(entry.path(), sharedDocumentsDir()).string());
      }
    }
  }
  std::sort(documents.begin(), documents.end());
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
  return documents;
}

// The "format" texts that the built-in formats do not know, declared as custom string formats.
void declareUnknownFormats(jv::JV const* value, SchemaFormatRegistry& formats) {
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) declareUnknownFormats(item, formats);
    return;
  }
  if (!value->isObject()) return;
  jv::JV const* const format = value->property("format");
  if (format != nullptr && format->isString()) {
    std::string const name(format->stringValue());
    if (!formats.has(name)) formats.add(name, SchemaType::String);
  }
  for (auto const& [key, member] : value->objectValue()) declareUnknownFormats(member, formats);
}

// Where two long texts part, with a little context, instead of both texts.
std::string firstDifference(std::string const& left, std::string const& right) {
  auto const [at, unused] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
  auto const offset = static_cast<std::size_t>(at - left.begin());
  std::size_t const from = offset < 80 ? 0 : offset - 80;
  return "at byte " + std::to_string(offset) + ":\n" + left.substr(from, 160) + "\n---\n" +
         right.substr(from, 160);
}

void expectNoIssues(OpenAPIReadResult const& result, char const* what) {
  for (Issue const& issue : result.issues) ADD_FAILURE() << what << ": " << issue.message;
}

class WriterCorpusTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WriterCorpusTest, RewriteReadsBackAndIsStable) {
  if (GetParam().empty()) {
    GTEST_SKIP() << "test data not found: " << sharedDocumentsDir() << " (set CORVANE_TESTDATA)";
  }
  std::filesystem::path const path = sharedDocumentsDir() / GetParam();
  SchemaFormatRegistry formats;
  declareUnknownFormats(jv::readFile(path)->root(), formats);
  auto const source = checkedReadFromFile(path, &formats);

  for (FileFormat const format : {FileFormat::JSON, FileFormat::YAML}) {
    SCOPED_TRACE(format == FileFormat::JSON ? "JSON" : "YAML");
    std::string first;
    writeToString(source.get(), first, format);
    auto const reread = readFromString(first, format, &formats);
    expectNoIssues(*reread, "reading the rewrite");
    std::string second;
    writeToString(reread.get(), second, format);
    if (first != second)
      ADD_FAILURE() << "the second rewrite differs " << firstDifference(first, second);
  }
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, WriterCorpusTest, ::testing::ValuesIn(corpusDocuments()),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.empty() ? "absent" : paramInfo.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace corvane::openapi
