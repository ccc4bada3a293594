// Names that collide or vanish once mapped to identifiers still give every operation, tag and
// resource files of its own, anchors of its own and a page that shows it, in every layout.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/foundation/strings.h"
#include "corvane/openapi_generator/unique_names.h"
#include "site_test_support.h"

namespace corvane::openapi_generator::doc_html {
namespace {

// Two CJK operationIds and two CJK tags of equal byte length, tags and schemas that differ only
// in case or punctuation, a tag with no ASCII letter or digit, operationIds that agree in
// PascalCase, operations without operationId whose paths differ only in "/" against "_",
// operationIds, paths and schemas that differ only in letter case once mapped, and names that a
// desktop system keeps for its devices.
constexpr char const* kCollidingNames = R"(openapi: 3.0.3
info: {title: Names, version: "1"}
tags:
  - name: "获取"
  - name: "删除"
  - name: "!!!"
  - name: Pet Store
  - name: pet_store
  - name: Con
paths:
  /F:
    get:
      operationId: userGetOauth2Application
      tags: [Con]
      responses: {"200": {description: ok}}
  /f:
    get:
      operationId: userGetOAuth2Application
      responses: {"200": {description: ok}}
    put:
      operationId: aux
      responses: {"200": {description: ok}}
  /a:
    get:
      operationId: "获取"
      tags: ["获取"]
      responses: {"200": {description: ok}}
  /b:
    get:
      operationId: "删除"
      tags: ["删除"]
      responses: {"200": {description: ok}}
  /c:
    get:
      operationId: getPet
      tags: ["!!!"]
      responses: {"200": {description: ok}}
  /d:
    get:
      operationId: GetPet
      tags: [pet_store]
      responses: {"200": {description: ok}}
    put:
      operationId: get.Pet
      tags: [Pet Store]
      responses: {"200": {description: ok}}
  /e/x:
    get:
      responses: {"200": {description: ok}}
  /e_x:
    get:
      responses: {"200": {description: ok}}
components:
  schemas:
    DataArray: {type: object}
    dataArray: {type: object}
    Data-Array: {type: object}
    "日本": {type: string}
    BccEmailArchive: {type: object}
    BCCEmailArchive: {type: object}
    Nul: {type: object}
)";
// Counted from kCollidingNames. The operations are GET /F, GET and PUT /f, GET /a, /b, /c, GET and
// PUT /d, GET /e/x and GET /e_x, which makes 10. There are six tags and seven schemas.
constexpr std::size_t kOperations = 10;
constexpr std::size_t kTags = 6;
constexpr std::size_t kSchemas = 7;

// The name's prefix gives the operations mode and its suffix the resources mode;
// NoFileIsHiddenOrShared reads both with starts_with and ends_with. The other two fields are
// passed into the generator config unchanged.
struct LayoutCase {
  char const* name;
  char const* operations;
  char const* resources;
};

// Every pairing of the operations modes merge, group and separate with the resources modes merge
// and separate, which gives six cases.
constexpr LayoutCase kLayouts[] = {
    {"MergeMerge", "merge", "merge"},       {"MergeSeparate", "merge", "separate"},
    {"GroupMerge", "group", "merge"},       {"GroupSeparate", "group", "separate"},
    {"SeparateMerge", "separate", "merge"}, {"SeparateSeparate", "separate", "separate"},
};

// Returns, in the set's sorted order, each path that begins with dir, with that prefix cut off,
// and includes files in subdirectories. The trailing "/" in callers keeps "operations/" from
// matching "operation_usage/".
std::vector<std::string> filesUnder(std::set<std::string> const& files, std::string const& dir) {
  std::vector<std::string> found;
  for (std::string const& file : files) {
    if (file.starts_with(dir)) found.push_back(file.substr(dir.size()));
  }
  return found;
}

// The values of every `attribute="..."` in the text.
std::vector<std::string> attributeValues(std::string const& text, std::string const& attribute) {
  // The leading space in the pattern keeps "id" from matching inside "data-id". Each value runs to
  // the next quote, or to the end of the text if no quote follows. The search restarts one
  // character after each match.
  std::vector<std::string> values;
  std::string const opening = " " + attribute + "=\"";
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    auto const start = at + opening.size();
    values.push_back(text.substr(start, text.find('"', start) - start));
  }
  return values;
}

// Each test instance generates the whole site for its layout in SetUp and keeps the list of
// written files.
class SiteNamesTest : public test::SiteFolder, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Runs the base setup first, then generates, then captures files() once, so the tests below all
  // read the same file list.
  void SetUp() override {
    test::SiteFolder::SetUp();
    generate(kCollidingNames, layoutConfig(GetParam()));
    files_ = files();
  }

  // For GroupSeparate this yields {"commands": {"generate": {"doc_html": {"operations": "group",
  // "resources": "separate"}}}}.
  static std::string layoutConfig(LayoutCase const& layout) {
    return std::string(R"({"commands": {"generate": {"doc_html": {"operations": ")") +
           layout.operations + R"(", "resources": ")" + layout.resources + R"("}}}})";
  }

  std::set<std::string> files_;
};

// Each test runs once per layout. It first checks that no written file name begins with a dot,
// since such a file would be hidden. It then checks that the per-operation and per-schema
// directories hold exactly one file per item, so no two items share a file. Page directories are
// counted only in the layouts that write them: groups for a "Group…" operations mode, operation
// pages for "Separate…", and resource pages for a "…Separate" resources mode.
TEST_P(SiteNamesTest, NoFileIsHiddenOrShared) {
  for (std::string const& file : files_) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(std::filesystem::path(file).filename().string().starts_with("."));
  }
  EXPECT_EQ(filesUnder(files_, "src/components/operations/").size(), kOperations);
  EXPECT_EQ(filesUnder(files_, "src/components/operation_usage/").size(), kOperations);
  EXPECT_EQ(filesUnder(files_, "src/components/schemas/").size(), kSchemas);
  EXPECT_EQ(filesUnder(files_, "src/components/schema_usage/").size(), kSchemas);
  std::string const layout = GetParam().name;
  if (layout.starts_with("Group")) {
    EXPECT_EQ(filesUnder(files_, "src/pages/groups/").size(), kTags);
  }
  if (layout.starts_with("Separate")) {
    EXPECT_EQ(filesUnder(files_, "src/pages/operations/").size(), kOperations);
  }
  if (layout.ends_with("Separate")) {
    EXPECT_EQ(filesUnder(files_, "src/pages/resources/").size(), kSchemas);
  }
}

// On a disk that ignores case one of two such files would replace the other; a device name cannot
// be written there at all.
TEST_P(SiteNamesTest, NoTwoPathsAreEqualIgnoringCaseAndNoneNamesADevice) {
  // Maps each lowercased path to the first spelling seen. emplace never replaces an entry, so
  // found->second differs from path only when an earlier path had the same letters in another
  // case, for example "src/Pages" after "src/pages". Every prefix of a file path is checked, so
  // directories are compared as well as files.
  std::map<std::string, std::string> pathsIgnoringCase;
  for (std::string const& file : files_) {
    std::filesystem::path path;
    for (auto const& step : std::filesystem::path(file)) {
      SCOPED_TRACE(file);
      EXPECT_FALSE(isDeviceFileName(step.string()));
      path /= step;
      auto const found = pathsIgnoringCase.emplace(asciiToLower(path), path).first;
      EXPECT_EQ(found->second, path.string()) << "equal ignoring case";
    }
  }
}

// For each operation component, some page must import it by its quoted '@components/operations/…'
// path. Its first id attribute must also be unique ignoring ASCII case. at(0) throws if the
// component has no id.
TEST_P(SiteNamesTest, EveryOperationHasItsOwnAnchorAndAPageThatShowsIt) {
  std::set<std::string> anchors;
  std::string pages;
  // All page texts are joined so each import can be looked up with a single find.
  for (std::string const& page : filesUnder(files_, "src/pages/")) {
    pages += output("src/pages/" + page);
  }
  for (std::string const& component : filesUnder(files_, "src/components/operations/")) {
    SCOPED_TRACE(component);
    EXPECT_NE(pages.find("'@components/operations/" + component + "'"), std::string::npos);
    std::string const id =
        attributeValues(output("src/components/operations/" + component), "id").at(0);
    // The id is lowercased so that two anchors differing only in letter case count as a clash.
    EXPECT_TRUE(anchors.insert(asciiToLower(id)).second) << id;
  }
}

// The suffix of each test name is the layout name, for example
// Layouts/SiteNamesTest.NoFileIsHiddenOrShared/GroupSeparate.
INSTANTIATE_TEST_SUITE_P(Layouts, SiteNamesTest, ::testing::ValuesIn(kLayouts),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class SiteNamesInDocumentOrder : public test::SiteFolder {};

// Uses only the group/separate layout. A name that collides with one already taken gets "_2" or
// "_3" in component and group file names, and "-2" or "-3" in kebab-case resource page names.
// Device names such as Con, Nul and aux are numbered even when nothing else collides with them.
TEST_F(SiteNamesInDocumentOrder, EarlierNamesKeepTheirFormAndLaterOnesCountUp) {
  generate(kCollidingNames, R"({"commands": {"generate": {"doc_html": {
      "operations": "group", "resources": "separate"}}}})");
  std::set<std::string> const written = files();
  for (char const* file : {"src/components/operations/______.astro",
                           "src/components/operations/_______2.astro",
                           "src/components/operations/GetPet.astro",
                           "src/components/operations/GetPet_2.astro",
                           "src/components/operations/Get_Pet.astro",
                           "src/components/operations/_e_x_get.astro",
                           "src/components/operations/_e_x_get_2.astro",
                           "src/components/schemas/DataArray.astro",
                           "src/components/schemas/DataArray_2.astro",
                           "src/components/schemas/DataArray_3.astro",
                           "src/components/schemas/xe697a5e69cac.astro",
                           "src/pages/groups/xe88eb7e58f96.astro",
                           "src/pages/groups/xe588a0e999a4.astro",
                           "src/pages/groups/x212121.astro",
                           "src/pages/groups/pet_store.astro",
                           "src/pages/groups/pet_store_2.astro",
                           "src/pages/resources/data-array.astro",
                           "src/pages/resources/data-array-2.astro",
                           "src/pages/resources/data-array-3.astro",
                           "src/pages/resources/xe697a5e69cac.astro",
                           "src/components/operations/UserGetOauth2Application.astro",
                           "src/components/operations/UserGetOAuth2Application_2.astro",
                           "src/components/operations/Aux_2.astro",
                           "src/components/schemas/BCCEmailArchive.astro",
                           "src/components/schemas/BccEmailArchive_2.astro",
                           "src/components/schemas/Nul_2.astro",
                           "src/pages/resources/b-c-c-email-archive.astro",
                           "src/pages/resources/bcc-email-archive-2.astro",
                           "src/pages/resources/nul-2.astro",
                           "src/pages/groups/con_2.astro"}) {
    EXPECT_TRUE(written.contains(file)) << file;
  }
  // The sidebar links must point at the renamed page and anchor. GET /d is tagged pet_store, which
  // comes after "Pet Store", so it lands on pet_store_2. GET /e_x gets the "_2" anchor because GET
  // /e/x took "_e_x_get" first. GET /f clashes with GET /F once case is ignored, and GET /F is on
  // con_2 because Con is a device name.
  std::string const sidebar = output("src/components/sidebar/Operations.astro");
  EXPECT_NE(sidebar.find("/groups/pet_store_2#operation__d_get"), std::string::npos);
  EXPECT_NE(sidebar.find("/operations#operation__e_x_get_2"), std::string::npos);
  EXPECT_NE(sidebar.find("/groups/con_2#operation__F_get"), std::string::npos);
  EXPECT_NE(sidebar.find("/operations#operation__f_get_2"), std::string::npos);
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
