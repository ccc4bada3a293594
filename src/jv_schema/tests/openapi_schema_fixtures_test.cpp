// The OpenAPI schema fixtures of the shared test data against the built-in OpenAPI schemas: every
// 3.0-pass and 3.1-pass document must validate, every 3.1-fail document must not. The fixtures
// come from a newer revision than the built-in 3.1 schema; where that revision explains a
// disagreement, the document is listed with the reason.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/test_support/test_support.h"

namespace corvane::jv::schema {
namespace {

namespace fs = std::filesystem;

struct Disagreement {
  char const* folder;
  char const* file;
  char const* reason;
};

constexpr char const* kLinkServer =
    "the 2022-10-07 schema names the Link Object's server \"body\" (a misspelling later "
    "revisions fixed), so \"server\" is unevaluated and \"body\" allowed";

constexpr Disagreement kDisagreements[] = {
    {"3.1-pass", "path_item_servers_parameters.yaml", kLinkServer},
    {"3.1-fail", "link-object-no-body.yaml", kLinkServer},
    {"3.1-fail", "example-examples.yaml",
     "the 2022-10-07 schema does not yet forbid \"example\" beside \"examples\""},
};

char const* disagreement(std::string_view folder, std::string const& file) {
  for (Disagreement const& known : kDisagreements) {
    if (folder == known.folder && file == known.file) return known.reason;
  }
  return nullptr;
}

std::vector<fs::path> documentsIn(fs::path const& dir) {
  std::vector<fs::path> documents;
  for (auto const& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && jv::guessFormat(entry.path())) documents.push_back(entry.path());
  }
  std::sort(documents.begin(), documents.end());
  return documents;
}

struct Fixtures {
  char const* folder;
  bool valid;
  JVSchema* (*schema)();
};

class OpenApiSchemaFixtures : public ::testing::TestWithParam<Fixtures> {};

TEST_P(OpenApiSchemaFixtures, GiveTheExpectedVerdict) {
  Fixtures const& fixtures = GetParam();
  fs::path const dir = test_support::testDataDir() / "openapi" / "schema-tests" / fixtures.folder;
  if (!fs::is_directory(dir)) GTEST_SKIP() << "test data not found: " << dir;
  std::vector<fs::path> const documents = documentsIn(dir);
  ASSERT_FALSE(documents.empty());
  for (fs::path const& path : documents) {
    std::string const file = path.filename().string();
    SCOPED_TRACE(path.string());
    auto const document = jv::readFile(path);
    JVValidationResult result;
    bool const valid = fixtures.schema()->validate(document.get(), result);
    // A listed disagreement must still disagree, so the list never hides a fixed one.
    if (char const* reason = disagreement(fixtures.folder, file)) {
      EXPECT_NE(valid, fixtures.valid) << reason;
      continue;
    }
    EXPECT_EQ(valid, fixtures.valid);
    // A document wrongly rejected shows why; issues of a passing validation are its branches'
    // noise.
    if (fixtures.valid && !valid) {
      for (auto const& issue : result.issues)
        ADD_FAILURE() << issue.message << " at " << issue.pos.line << ":" << issue.pos.column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, OpenApiSchemaFixtures,
                         ::testing::Values(Fixtures{"3.0-pass", true, &openapi30MetaSchema},
                                           Fixtures{"3.1-pass", true, &openapi31MetaSchema},
                                           Fixtures{"3.1-fail", false, &openapi31MetaSchema}),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.folder;
                           std::replace(name.begin(), name.end(), '.', '_');
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace corvane::jv::schema
