/*
 * Tests how operations in an OpenAPI document are walked and located. OperationIterator yields an
 * OperationInfo for each operation reached through the paths object, holding the URL, the method,
 * the path item and the operation, in URL order and then method order. The free functions
 * operationInfo and operationInfoByOperationId find one such entry for a given operation or id.
 * The walk helper turns an iteration into "url method" strings so a whole order is checked in one
 * assertion.
 */
#include "corvane/openapi/operation_iterator.h"

#include <set>

#include <gtest/gtest.h>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"

namespace corvane::openapi {
namespace {

// Joins each entry's URL with the method's lowercase key, keeping the iteration order, so a result
// like {"/a post", "/b get"} shows both what was visited and in what sequence.
std::vector<std::string> walk(OpenAPI const& document) {
  std::vector<std::string> seen;
  for (OperationInfo const& info : OperationIterator(&document)) {
    seen.push_back(info.path + " " + operationMethodToString(info.method));
  }
  return seen;
}

TEST(OperationIterator, GoesByPathThenMethod) {
  OpenAPI document;
  // Items and methods are added out of order (/b before /a, PUT before GET), so the expected
  // result shows the iterator sorts by URL first and by method within a URL.
  PathItem* const b = document.paths()->addItem("/b");
  b->addOperation(HttpMethod::PUT);
  b->addOperation(HttpMethod::GET);
  document.paths()->addItem("/a")->addOperation(HttpMethod::POST);
  EXPECT_EQ(walk(document), (std::vector<std::string>{"/a post", "/b get", "/b put"}));
}

TEST(OperationIterator, PassesOverEmptyPathsAndSkipsWebhooksAndCallbacks) {
  OpenAPI document;
  document.paths()->addItem("/a");  // parameters only, no operation
  Operation* const owner = document.paths()->addItem("/b")->addOperation(HttpMethod::POST);
  // This callback operation sits under the /b POST operation rather than under paths, so the walk
  // leaves it out, as it does the webhook's operation below.
  owner->addCallback("cb")->addItem("{$url}")->addOperation(HttpMethod::POST);
  document.addWebhook("hook")->addOperation(HttpMethod::POST);
  // An item with no operations after the last real one checks that the walk reaches end instead of
  // stopping on an item that has nothing to yield.
  document.paths()->addItem("/c");
  EXPECT_EQ(walk(document), (std::vector<std::string>{"/b post"}));
}

TEST(OperationIterator, BeginIsEndWithoutOperations) {
  OpenAPI empty;
  OperationIterator none(&empty);
  // begin equals end when paths is empty and also when its only item has no operations, so a
  // range-for over either runs zero times.
  EXPECT_EQ(none.begin(), none.end());
  OpenAPI onlyPaths;
  onlyPaths.paths()->addItem("/a");
  OperationIterator alsoNone(&onlyPaths);
  EXPECT_EQ(alsoNone.begin(), alsoNone.end());
}

TEST(OperationIterator, FollowsAReferencedPathUnderTheReferringUrl) {
  OpenAPI document;
  PathItem* const shared = document.components()->addPathItem("Shared");
  Operation* const get = shared->addOperation(HttpMethod::GET);
  // /shared holds a Reference; the iterator follows it, so pathItem is the component itself while
  // path stays the referring URL.
  document.paths()->addItemRef("/shared", shared);
  auto range = OperationIterator(&document);
  auto position = range.begin();
  ASSERT_NE(position, range.end());
  EXPECT_EQ(position->path, "/shared");
  EXPECT_EQ(position->operation, get);
  EXPECT_EQ(position->pathItem, shared);
  // There is only one operation, so one prefix increment reaches end.
  EXPECT_EQ(++position, range.end());
  // The operation itself stands in the components, so it has no place under "paths".
  EXPECT_FALSE(operationInfo(get).has_value());
}

TEST(OperationIterator, SkipsAPathWhoseReferenceDangles) {
  OpenAPI document;
  document.components()->addPathItem("Shared")->addOperation(HttpMethod::GET);
  document.paths()->addItemRef("/gone", document.components()->pathItem("Shared"));
  document.paths()->addItem("/kept")->addOperation(HttpMethod::GET);
  // Removing the component after the reference was made leaves /gone with no target; the walk
  // skips it and still yields /kept.
  document.components()->removePathItem("Shared");
  EXPECT_EQ(walk(document), (std::vector<std::string>{"/kept get"}));
}

TEST(OperationIterator, PostfixIncrementAnswersThePreviousPosition) {
  OpenAPI document;
  PathItem* const item = document.paths()->addItem("/a");
  Operation* const get = item->addOperation(HttpMethod::GET);
  Operation* const put = item->addOperation(HttpMethod::PUT);
  auto range = OperationIterator(&document);
  auto position = range.begin();
  // before keeps the GET position while position moves on to PUT, the next method of the same
  // item.
  auto before = position++;
  EXPECT_EQ(before->operation, get);
  EXPECT_EQ(position->operation, put);
}

TEST(OperationInfo, LocatesOperationsUnderPathsOnly) {
  OpenAPI document;
  Operation* const listed = document.paths()->addItem("/pets")->addOperation(HttpMethod::DELETE);
  listed->setOperationId("deletePet");
  Operation* const hook = document.addWebhook("hook")->addOperation(HttpMethod::POST);
  hook->setOperationId("onHook");

  // Starting from the operation pointer alone, operationInfo answers the URL, method and path item
  // it stands under.
  auto const info = operationInfo(listed);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->path, "/pets");
  EXPECT_EQ(info->method, HttpMethod::DELETE);
  EXPECT_EQ(info->pathItem, document.paths()->item("/pets"));
  EXPECT_EQ(operationInfoByOperationId(&document, "deletePet")->operation, listed);
  // Only operations under paths are found: the webhook operation and its id give nothing, just
  // like an unused id or a null operation.
  EXPECT_FALSE(operationInfo(hook).has_value());
  EXPECT_FALSE(operationInfoByOperationId(&document, "onHook").has_value());
  EXPECT_FALSE(operationInfoByOperationId(&document, "missing").has_value());
  EXPECT_FALSE(operationInfo(nullptr).has_value());
}

TEST(OperationInfo, OrdersByPathThenMethod) {
  std::set<OperationInfo> infos;
  // Both pointers are null, so the expected order comes from path first and then method: POST
  // under /a precedes GET under /b.
  infos.insert({nullptr, nullptr, HttpMethod::GET, "/b"});
  infos.insert({nullptr, nullptr, HttpMethod::POST, "/a"});
  infos.insert({nullptr, nullptr, HttpMethod::GET, "/a"});
  std::vector<std::string> order;
  for (auto const& info : infos) order.push_back(info.path + operationMethodToString(info.method));
  EXPECT_EQ(order, (std::vector<std::string>{"/aget", "/apost", "/bget"}));
}

}  // namespace
}  // namespace corvane::openapi
