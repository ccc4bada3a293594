/*
 * Tests Paths and PathItem: path items keyed by URL in byte order, renaming with replaceUrl and
 * lookup by a former URL, and references to component path items. It also covers operations kept
 * in method order and the parameter and server lists of a path item. The urls helper reads the
 * keys in stored order. Rename errors form a parameterized table, so each row checks both the
 * thrown message and that the two starting URLs are left as they were.
 */
#include "corvane/openapi/paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/server.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

std::vector<std::string> urls(Paths const& paths) {
  std::vector<std::string> result;
  for (auto const& entry : paths.items()) result.push_back(entry.first);
  return result;
}

TEST(Paths, ItemsAreInByteOrderAndKnowTheirUrls) {
  Paths paths(nullptr);
  // Byte order puts /A before /a, and /a before its extension /a/{id}.
  for (char const* url : {"/b", "/A", "/a/{id}", "/a"}) paths.addItem(url);
  EXPECT_EQ(urls(paths), (std::vector<std::string>{"/A", "/a", "/a/{id}", "/b"}));
  // itemUrls maps each stored node back to its URL.
  EXPECT_EQ(paths.itemUrls().at(paths.itemNode("/a/{id}")), "/a/{id}");
  EXPECT_EQ(paths.item("/b")->parent(), &paths);
  // Taken as the last URL and as one before it.
  for (char const* taken : {"/b", "/a"}) {
    EXPECT_THAT([&] { paths.addItem(taken); },
                ThrowsMessage<std::runtime_error>(StrEq("Path already exists")));
  }
  EXPECT_EQ(paths.items().size(), 4u);
  paths.removeItem("/b");
  // Removing /b a second time is not an error, and the reverse map shrinks to three.
  paths.removeItem("/b");
  EXPECT_EQ(paths.itemUrls().size(), 3u);
}

TEST(Paths, ReplaceUrlKeepsTheStoredObject) {
  Paths paths(nullptr);
  PathItem* const item = paths.addItem("/a");
  paths.addItem("/b");
  // The same PathItem moves to the new key and its entry in itemUrls follows; /c now sorts after
  // /b.
  paths.replaceUrl("/a", "/c");
  EXPECT_EQ(paths.item("/c"), item);
  EXPECT_EQ(paths.item("/a"), nullptr);
  EXPECT_EQ(paths.itemUrls().at(item), "/c");
  EXPECT_EQ(urls(paths), (std::vector<std::string>{"/b", "/c"}));
}

struct RenameCase {
  char const* name;
  char const* from;
  char const* to;
  char const* error;  // null when the rename does nothing
};

class ReplaceUrlErrorTest : public ::testing::TestWithParam<RenameCase> {};

TEST_P(ReplaceUrlErrorTest, RefusesOrSkips) {
  Paths paths(nullptr);
  paths.addItem("/a");
  paths.addItem("/b");
  RenameCase const& row = GetParam();
  // Rows without an error call replaceUrl directly, so any throw fails the test.
  if (row.error == nullptr) {
    paths.replaceUrl(row.from, row.to);
  } else {
    EXPECT_THAT([&] { paths.replaceUrl(row.from, row.to); },
                ThrowsMessage<std::runtime_error>(StrEq(row.error)));
  }
  // Refused or skipped, the paths still hold /a and /b.
  EXPECT_EQ(urls(paths), (std::vector<std::string>{"/a", "/b"}));
}

// The order of checks shows here: a missing old URL is reported before an empty new one, and
// identical texts return before any existence check, so even an absent /x passes.
RenameCase const kRenameCases[] = {
    {"SameTextEvenWhenAbsent", "/x", "/x", nullptr},
    {"MissingOldUrl", "/missing", "/c", "Path does not exist /missing"},
    {"MissingOldUrlWinsOverEmptyNewUrl", "/missing", "", "Path does not exist /missing"},
    {"EmptyNewUrl", "/a", "", "New path URL cannot be empty"},
    {"TakenNewUrl", "/a", "/b", "Path already exists /b"},
};

// Each row's name becomes the name of its test case.
INSTANTIATE_TEST_SUITE_P(Renames, ReplaceUrlErrorTest, ::testing::ValuesIn(kRenameCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Paths, ItemRefToAReferenceTargetsTheFinalPathItem) {
  OpenAPI document;
  PathItem* const shared = document.components()->addPathItem("Shared");
  Paths* const paths = document.paths();
  Reference* const first = paths->addItemRef("/one", shared);
  // A reference to a reference is stored pointing at the final path item, so shared counts both
  // references.
  Reference* const second = paths->addItemRef("/two", first);
  EXPECT_EQ(second->node(), shared);
  EXPECT_EQ(paths->item("/two"), shared);
  EXPECT_EQ(paths->itemNode("/two"), second);
  EXPECT_EQ(shared->references().size(), 2u);
  EXPECT_THAT([&] { paths->addItemRef("/one", shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Path already exists")));
  // The refused duplicate URL adds no reference to shared.
  EXPECT_EQ(shared->references().size(), 2u);
}

TEST(PathItem, OperationsAreInMethodOrderAndUnique) {
  OpenAPI document;
  PathItem* const item = document.paths()->addItem("/a");
  Operation* const trace = item->addOperation(HttpMethod::TRACE);
  item->addOperation(HttpMethod::GET);
  item->addOperation(HttpMethod::POST);
  std::vector<HttpMethod> methods;
  for (auto const& entry : item->operations()) methods.push_back(entry.first);
  // Operations come back in method order, not insertion order, so TRACE, added first, lists last.
  EXPECT_EQ(methods,
            (std::vector<HttpMethod>{HttpMethod::GET, HttpMethod::POST, HttpMethod::TRACE}));
  EXPECT_THAT([&] { item->addOperation(HttpMethod::TRACE); },
              ThrowsMessage<std::runtime_error>(StrEq("operation already exists")));
  EXPECT_EQ(item->operation(HttpMethod::TRACE), trace);
  // Removing a method the item lacks does nothing.
  item->removeOperation(HttpMethod::PUT);
  EXPECT_EQ(item->operations().size(), 3u);
}

TEST(PathItem, ParametersMayRepeatAndLookupFindsTheFirst) {
  PathItem item(nullptr);
  PathParameter* const first = item.addPathParameter("id");
  item.addPathParameter("id");
  EXPECT_EQ(item.parameters().size(), 2u);
  // Unlike an operation's parameters, a path item's may repeat; lookup by name and location
  // returns the first match.
  EXPECT_EQ(item.parameter("id", Parameter::Location::path), first);
  EXPECT_EQ(item.parameter("id", Parameter::Location::query), nullptr);
  EXPECT_EQ(item.parameter(0), first);
  EXPECT_THROW(item.parameter(2), std::out_of_range);
}

// Each former URL leads to the URL the path has now, also after a second rename.
TEST(Paths, RenamedPathsAreFoundByTheirFormerUrls) {
  Paths paths(nullptr);
  paths.addItem("/A");
  paths.replaceUrl("/A", "/B");
  paths.replaceUrl("/B", "/c");
  // Both former URLs lead to /c after two renames, and an unknown URL comes back as given.
  EXPECT_EQ(paths.currentUrl("/A"), "/c");
  EXPECT_EQ(paths.currentUrl("/B"), "/c");
  EXPECT_EQ(paths.currentUrl("/c"), "/c");
  EXPECT_EQ(paths.currentUrl("/other"), "/other");
}

TEST(PathItem, AParameterReferenceCanTakeAPlaceInTheList) {
  OpenAPI document;
  PathItem item(nullptr);
  HeaderParameter* const own = item.addHeaderParameter("X-Trace");
  PathParameter* const shared = document.components()->addPathParameter("Id", "id");
  // Inserting at 0 pushes the own header to index 1.
  item.insertParameterRef(0, shared);
  EXPECT_EQ(item.parameter(0), shared);
  EXPECT_EQ(item.parameter(1), own);
  // With two entries, 2 is the last valid place, so 3 throws and shared gains no second reference.
  EXPECT_THROW(item.insertParameterRef(3, shared), std::out_of_range);
  EXPECT_EQ(shared->references().size(), 1u);
}

TEST(PathItem, LookupByNameSkipsADanglingReference) {
  OpenAPI document;
  document.components()->addHeaderParameter("Trace", "X-Trace");
  PathItem item(nullptr);
  item.addParameterRef(document.components()->parameter("Trace"));
  HeaderParameter* const own = item.addHeaderParameter("X-Trace");
  document.components()->removeParameter("Trace");
  // With the component removed, index 0 answers null, and the name lookup passes over it to the
  // own header.
  EXPECT_EQ(item.parameter(0), nullptr);
  EXPECT_EQ(item.parameter("X-Trace", Parameter::Location::header), own);
}

TEST(PathItem, ServersAppendOnlyWhenTheUrlParses) {
  PathItem item(nullptr);
  Server* const first = item.addServer("https://a");
  // The empty braces fail URL parsing, so the server is not appended.
  EXPECT_THAT([&] { item.addServer("/x/{}"); },
              ThrowsMessage<std::runtime_error>(StrEq("Empty variable name")));
  ASSERT_EQ(item.servers().size(), 1u);
  EXPECT_EQ(item.serverAt(0), first);
  EXPECT_THROW(item.serverAt(1), std::out_of_range);
  // Removing by index leaves the list empty again.
  item.removeServer(0);
  EXPECT_TRUE(item.servers().empty());
}

}  // namespace
}  // namespace corvane::openapi
