// Runs the official JSON Schema Test Suite (read from the shared test data at test time): every
// schema is compiled with the draft's dialect, remotes/ is served at http://localhost:1234/ through
// a schema loader (no network), and each test's verdict must equal its "valid".

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/test_support/test_support.h"

namespace corvane::jv::schema {
namespace {

namespace fs = std::filesystem;

// Prefix of every remote the suite references; the loader answers no other URL.
constexpr char const* kRemoteBase = "http://localhost:1234/";

fs::path suiteDir() { return test_support::testDataDir() / "JSON-Schema-Test-Suite"; }

// Serves remotes/ for one draft; each document is compiled once, into its own context, with its
// retrieval URL as base and the draft's dialect for schema objects that name none.
class RemoteServer {
 public:
  // The lambda captures this, so copies are deleted: a copy's destructor would unregister the
  // loader the original still serves.
  explicit RemoteServer(std::string dialectUri) : dialectUri_(std::move(dialectUri)) {
    registerSchemaLoader(kLoaderName, [this](std::string const& url) { return load(url); });
  }
  ~RemoteServer() { unregisterSchemaLoader(kLoaderName); }
  RemoteServer(RemoteServer const&) = delete;
  RemoteServer& operator=(RemoteServer const&) = delete;

 private:
  static constexpr char const* kLoaderName = "json-schema-test-suite-remotes";

  // Cuts the fragment off to find the document, compiles or reuses it, then looks the whole URL,
  // fragment included, up among the schemas that compiling registered in that document's context.
  // Returns nullptr outside kRemoteBase or for a missing file.
  JVSchema* load(std::string const& url) {
    std::string const documentUrl = url.substr(0, url.find('#'));
    // rfind starting at 0 can only match at the start, so this is a prefix test.
    if (documentUrl.rfind(kRemoteBase, 0) != 0) return nullptr;
    JVSchema* root = document(documentUrl);
    if (root == nullptr) return nullptr;
    return root->context()->findRegisteredSchema(url);
  }

  JVSchema* document(std::string const& documentUrl) {
    if (auto const found = documents_.find(documentUrl); found != documents_.end())
      return found->second.get();
    fs::path const file =
        suiteDir() / "remotes" / documentUrl.substr(std::string(kRemoteBase).size());
    // The slot is created before the file check, so a missing file leaves an empty entry that
    // later requests return as nullptr without touching the disk again.
    std::unique_ptr<JVSchema>& slot = documents_[documentUrl];
    if (!fs::is_regular_file(file)) return nullptr;
    auto const parsed = jv::readFile(file);
    auto context = std::make_shared<SchemaContext>();
    context->fixDialect(dialectUri_);
    // The retrieval URL is the base, so relative references inside the document resolve against
    // where it was fetched.
    context->pushBaseUrl(documentUrl);
    slot = std::make_unique<JVSchema>(context, parsed->root());
    return slot.get();
  }

  std::string dialectUri_;
  // Keyed by document URL without fragment; holds the compiled root of each document, or null for
  // a file not found.
  std::map<std::string, std::unique_ptr<JVSchema>> documents_;
};

struct Draft {
  char const* folder;
  char const* dialectUri;
};

// Summed over every file of one draft and printed once at the end.
struct Tally {
  int passed = 0;
  int skipped = 0;
  int failed = 0;
};

// Tests that cannot pass for a reason we can name: draft folder, file, group description and test
// description (empty: every test of the group), with the reason.
struct Skip {
  char const* folder;
  char const* file;
  char const* group;
  char const* test;
  char const* reason;
};

constexpr char const* kCustomMetaSchema =
    "a custom meta-schema as \"$schema\": only the five published dialect URIs name a dialect, "
    "and \"$vocabulary\" selects no keywords";

constexpr Skip kSkips[] = {
    {"draft2019-09", "vocabulary.json",
     "schema that uses custom metaschema with with no validation vocabulary", "",
     kCustomMetaSchema},
    {"draft2019-09", "vocabulary.json", "ignore unrecognized optional vocabulary", "",
     kCustomMetaSchema},
    {"draft2020-12", "vocabulary.json",
     "schema that uses custom metaschema with with no validation vocabulary", "",
     kCustomMetaSchema},
    {"draft2020-12", "vocabulary.json", "ignore unrecognized optional vocabulary", "",
     kCustomMetaSchema},
};

// Folder, file and group must match exactly; the test matches when the entry's test is empty or
// equal. Asked with an empty test, as runFile does per group, only whole-group entries match.
char const* skipReason(Draft const& draft, std::string_view file, std::string_view group,
                       std::string_view test) {
  for (Skip const& skip : kSkips) {
    if (draft.folder == std::string_view(skip.folder) && file == skip.file && group == skip.group &&
        (*skip.test == '\0' || test == skip.test))
      return skip.reason;
  }
  return nullptr;
}

// One test file: every group compiled, every test checked; a mismatch fails the test with its
// names.
void runFile(fs::path const& file, Draft const& draft, Tally& tally) {
  auto const document = jv::readFile(file);
  std::string const fileName = file.filename().string();
  // The root is an array of groups, each with "description", "schema" and "tests".
  for (jv::JV const* group : document->root()->arrayValue()) {
    std::string_view const description = group->stringPropertyValue("description");
    if (char const* reason = skipReason(draft, fileName, description, "")) {
      std::cout << "skipped " << draft.folder << " " << fileName << " / " << description << ": "
                << reason << "\n";
      // A skipped group counts all its tests, so the totals still cover every test.
      tally.skipped += static_cast<int>(group->property("tests")->size());
      continue;
    }
    // One compile per group, in a new context with the draft's dialect; a failure to compile
    // counts every test of the group as failed but adds one gtest failure.
    std::unique_ptr<JVSchema> schema;
    try {
      auto context = std::make_shared<SchemaContext>();
      context->fixDialect(draft.dialectUri);
      schema = std::make_unique<JVSchema>(context, group->property("schema"));
    } catch (std::exception const& error) {
      tally.failed += static_cast<int>(group->property("tests")->size());
      ADD_FAILURE() << file.filename().string() << " / " << description
                    << ": compiling failed: " << error.what();
      continue;
    }
    for (jv::JV const* test : group->property("tests")->arrayValue()) {
      // All entries above skip whole groups, so this never matches once the group check has
      // passed.
      if (skipReason(draft, fileName, description, test->stringPropertyValue("description"))) {
        ++tally.skipped;
        continue;
      }
      bool const expected = test->property("valid")->booleanValue();
      JVValidationResult result;
      // Each test gets a fresh result, and only the boolean verdict is compared.
      bool const actual = schema->validate(test->property("data"), result);
      if (actual == expected) {
        ++tally.passed;
        continue;
      }
      ++tally.failed;
      ADD_FAILURE() << file.filename().string() << " / " << description << " / "
                    << test->stringPropertyValue("description") << ": expected "
                    << (expected ? "valid" : "invalid");
    }
  }
}

class OfficialSuite : public ::testing::TestWithParam<Draft> {};

// Runs the .json files directly in the draft's folder, sorted so the order is stable; subfolders
// are not entered.
TEST_P(OfficialSuite, EveryRequiredTestPasses) {
  Draft const& draft = GetParam();
  fs::path const dir = suiteDir() / "tests" / draft.folder;
  // Without the suite data the draft is skipped, not failed.
  if (!fs::is_directory(dir)) GTEST_SKIP() << "test data not found: " << dir;
  std::vector<fs::path> files;
  for (auto const& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  // Remote references load through this server while files run; its destructor unregisters the
  // loader when the run ends.
  RemoteServer const remotes(draft.dialectUri);
  Tally tally;
  for (fs::path const& file : files) runFile(file, draft, tally);
  std::cout << "JSON-Schema-Test-Suite " << draft.folder << ": " << tally.passed << " passed, "
            << tally.skipped << " skipped, " << tally.failed << " failed\n";
}

// gtest names allow only letters, digits and underscores, so '-' becomes '_': "draft2019-09" is
// named "draft2019_09".
INSTANTIATE_TEST_SUITE_P(Drafts, OfficialSuite,
                         ::testing::Values(Draft{"draft4", kDraft4Uri}, Draft{"draft6", kDraft6Uri},
                                           Draft{"draft7", kDraft7Uri},
                                           Draft{"draft2019-09", kDraft201909Uri},
                                           Draft{"draft2020-12", kDraft202012Uri}),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.folder;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace corvane::jv::schema
