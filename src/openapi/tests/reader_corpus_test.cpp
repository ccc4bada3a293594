// Every document of the shared OpenAPI examples and real-world folders reads without an issue once
// its non-standard formats are declared, and fails with one "Unknown format" issue per use and the
// advice once when they are not.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/test_support/test_support.h"

namespace corvane::openapi {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::filesystem::path corpusDir() { return test_support::testDataDir() / "openapi"; }

// The documents, relative to the corpus folder; a single empty entry when the folder is absent,
// so that the test can say why it skips.
std::vector<std::string> corpusDocuments() {
  std::vector<std::string> documents;
  for (char const* folder : {"examples", "real-world"}) {
    std::filesystem::path const dir = corpusDir() / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(dir)) {
      auto const extension = entry.path().extension();
      if (extension == ".json" || extension == ".yaml") {
        documents.push_back(std::filesystem::relative(entry.path(), corpusDir()).string());
      }
    }
  }
  std::sort(documents.begin(), documents.end());
  if (documents.empty()) documents.emplace_back();
  return documents;
}

// Every "format" text of the document that the built-in registry does not know (whatever object
// holds it: declaring a name too many is harmless).
void collectUnknownFormats(jv::JV const* value, SchemaFormatRegistry const& builtins,
                           std::set<std::string>& names) {
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) collectUnknownFormats(item, builtins, names);
    return;
  }
  if (!value->isObject()) return;
  jv::JV const* const format = value->property("format");
  if (format != nullptr && format->isString()) {
    std::string name(format->stringValue());
    if (builtins.get(name) == nullptr) names.insert(std::move(name));
  }
  for (auto const& [key, member] : value->objectValue()) {
    collectUnknownFormats(member, builtins, names);
  }
}

class CorpusTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam().empty()) {
      GTEST_SKIP() << "test data not found: " << corpusDir() << " (set CORVANE_TESTDATA)";
    }
  }
  std::filesystem::path path() const { return corpusDir() / GetParam(); }
};

TEST_P(CorpusTest, ReadsWithoutIssuesOnceItsFormatsAreDeclared) {
  SchemaFormatRegistry const builtins;
  std::set<std::string> unknown;
  collectUnknownFormats(jv::readFile(path())->root(), builtins, unknown);

  SchemaFormatRegistry formats;
  for (std::string const& name : unknown) formats.add(name, SchemaType::String);
  std::unique_ptr<OpenAPIReadResult> result;
  ASSERT_NO_THROW(result = checkedReadFromFile(path(), &formats));
  EXPECT_THAT(result->issues, IsEmpty());
  EXPECT_EQ(result->fileName, path().string());

  if (unknown.empty()) return;
  try {
    checkedReadFromFile(path());
    ADD_FAILURE() << "undeclared formats were accepted";
  } catch (std::runtime_error const& error) {
    std::string const report = error.what();
    for (std::string const& name : unknown) {
      EXPECT_THAT(report, HasSubstr("Unknown format: " + name + " at ("));
    }
    auto const first = report.find("WARNING: Looks like this schema uses custom schema formats.");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(report.find("WARNING", first + 1), std::string::npos);
    // Every line before the advice is an unknown format.
    std::string const issues = report.substr(0, first);
    std::size_t lines = 0;
    for (auto at = issues.find(" at ("); at != std::string::npos;
         at = issues.find(" at (", at + 1)) {
      ++lines;
    }
    std::size_t formatsFound = 0;
    for (auto at = issues.find("Unknown format: "); at != std::string::npos;
         at = issues.find("Unknown format: ", at + 1)) {
      ++formatsFound;
    }
    EXPECT_EQ(lines, formatsFound);
  }
}

INSTANTIATE_TEST_SUITE_P(SharedDocuments, CorpusTest, ::testing::ValuesIn(corpusDocuments()),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.empty() ? "absent" : paramInfo.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

// Documents of a version the tool does not read are refused whole, naming the file and the
// version, by the checked and the unchecked reader alike.
TEST(CorpusRefusals, AnUnsupportedVersionIsRefusedNamingTheFileAndTheVersion) {
  std::filesystem::path const dir = corpusDir() / "unsupported";
  if (!std::filesystem::is_directory(dir)) {
    GTEST_SKIP() << "test data not found: " << dir << " (set CORVANE_TESTDATA)";
  }
  for (char const* name : {"3.2-tags-example.json", "3.2-tags-example.yaml"}) {
    std::filesystem::path const path = dir / name;
    SCOPED_TRACE(name);
    for (bool const checked : {true, false}) {
      try {
        if (checked) {
          checkedReadFromFile(path);
        } else {
          uncheckedReadFromFile(path);
        }
        ADD_FAILURE() << "a 3.2 document was read";
      } catch (std::runtime_error const& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith(path.string() +
                                                        ": Unsupported OpenAPI version \"3.2.0\""));
        EXPECT_THAT(error.what(), HasSubstr("(only 3.0.x and 3.1.x are supported)"));
      }
    }
  }
}

}  // namespace
}  // namespace corvane::openapi
