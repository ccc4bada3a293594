/*
 * Tests the OpenAPI root document: its starting content, the title and version it forwards to
 * Info, single external docs, servers, tags, webhooks and teardown of a whole tree. The
 * OperationIndex fixture checks operationById. The index follows IDs as operations gain, change or
 * lose them and as operations or whole path items are removed. It covers paths, webhooks,
 * callbacks and component path items. The refusals tested here throw std::runtime_error and leave
 * the document as it was.
 */
#include "corvane/openapi/openapi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(OpenAPI, ANewRootIsAMinimalDocument) {
  OpenAPI document;
  // A new root is already a minimal document: spec version 3.1.0, a placeholder title and version,
  // and every other part empty.
  EXPECT_EQ(document.specVersion(), "3.1.0");
  EXPECT_EQ(document.info()->title(), "New API");
  EXPECT_EQ(document.info()->version(), "0.1.0");
  EXPECT_FALSE(document.jsonSchemaDialect().has_value());
  EXPECT_TRUE(document.servers().empty());
  EXPECT_TRUE(document.webhooks().empty());
  EXPECT_TRUE(document.securityRequirements().empty());
  EXPECT_TRUE(document.tags().empty());
  EXPECT_EQ(document.externalDocs(), nullptr);
  EXPECT_TRUE(document.components()->isEmpty());
  EXPECT_TRUE(document.paths()->items().empty());
  EXPECT_EQ(document.info()->parent(), &document);
}

TEST(OpenAPI, TitleAndVersionGoToTheInfo) {
  OpenAPI document;
  document.setTitle("Pets");
  document.setVersion("2.0.0");
  EXPECT_EQ(document.info()->title(), "Pets");
  EXPECT_EQ(document.info()->version(), "2.0.0");
}

TEST(OpenAPI, SecondExternalDocsIsRefused) {
  OpenAPI document;
  document.addExternalDocs("https://a");
  EXPECT_THAT([&] { document.addExternalDocs("https://b"); },
              ThrowsMessage<std::runtime_error>(StrEq("ExternalDocs already exists")));
  document.removeExternalDocs();
  EXPECT_NE(document.addExternalDocs("https://b"), nullptr);
}

TEST(OpenAPI, AServerThatDoesNotParseIsNotAppended) {
  OpenAPI document;
  document.addServer("https://one");
  // The server URL is parsed before it is appended. A template naming variable a twice throws, and
  // the list keeps only the first server.
  EXPECT_THAT([&] { document.addServer("https://{a}/{a}"); },
              ThrowsMessage<std::runtime_error>(StrEq("Duplicate server variable name: a")));
  ASSERT_EQ(document.servers().size(), 1u);
  EXPECT_EQ(document.findServer("https://one"), document.servers()[0].get());
  EXPECT_EQ(document.findServer("https://two"), nullptr);
  // removeServerAt checks its index: with one server, index 1 throws std::out_of_range.
  EXPECT_THROW(document.removeServerAt(1), std::out_of_range);
  document.removeServerAt(0);
  EXPECT_TRUE(document.servers().empty());
}

TEST(OpenAPI, TagsKeepDuplicatesAndSortByTheGivenOrder) {
  OpenAPI document;
  // Tags are a list, not a map: duplicate names are kept, and findTag answers the first match.
  Tag* const first = document.addTag("b");
  document.addTag("a");
  document.addTag("b");
  document.addTag("c");
  EXPECT_EQ(document.tags().size(), 4u);
  EXPECT_EQ(document.findTag("b"), first);
  // Removing index 0 drops the first b, leaving a, b and c, which sort by name to that order.
  document.removeTagAt(0);
  document.sortTags([](Tag const* left, Tag const* right) { return left->name() < right->name(); });
  std::vector<std::string> names;
  for (auto const& tag : document.tags()) names.push_back(tag->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(OpenAPI, SortingFewerThanTwoTagsNeverCallsTheComparison) {
  OpenAPI document;
  document.addTag("only");
  int calls = 0;
  // The comparison counts its calls; with a single tag it must never be called.
  document.sortTags([&calls](Tag const*, Tag const*) { return ++calls < 0; });
  EXPECT_EQ(calls, 0);
}

TEST(OpenAPI, WebhooksRefuseTakenNamesAndResolveReferences) {
  OpenAPI document;
  PathItem* const shared = document.components()->addPathItem("Shared");
  document.addWebhook("created");
  EXPECT_THAT([&] { document.addWebhook("created"); },
              ThrowsMessage<std::runtime_error>(StrEq("Webhook already exists")));
  // The name is checked before the Reference is made, so the refused add leaves nothing registered
  // on shared.
  EXPECT_THAT([&] { document.addWebhookRef("created", shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Path already exists")));
  EXPECT_TRUE(shared->references().empty());

  Reference* const reference = document.addWebhookRef("deleted", shared);
  EXPECT_EQ(document.webhook("deleted"), shared);
  EXPECT_EQ(document.webhookNode("deleted"), reference);
  // Removing the component leaves the webhook's reference dangling. webhook resolves to null,
  // while webhookNode still answers the Reference.
  document.components()->removePathItem("Shared");
  EXPECT_EQ(document.webhook("deleted"), nullptr);
  EXPECT_EQ(document.webhookNode("deleted"), reference);
}

class OperationIndex : public ::testing::Test {
 protected:
  Operation* addOperation(std::string const& url, HttpMethod method) {
    PathItem* pathItem = document.paths()->item(url);
    // An existing path item is reused, so two methods can share one URL.
    if (pathItem == nullptr) pathItem = document.paths()->addItem(url);
    return pathItem->addOperation(method);
  }

  OpenAPI document;
};

TEST_F(OperationIndex, FollowsIdChanges) {
  Operation* const operation = addOperation("/pets", HttpMethod::GET);
  operation->setOperationId("listPets");
  EXPECT_EQ(document.operationById("listPets"), operation);
  // Changing the ID moves the index entry, so the old ID no longer finds the operation.
  operation->setOperationId("getPets");
  EXPECT_EQ(document.operationById("listPets"), nullptr);
  EXPECT_EQ(document.operationById("getPets"), operation);
  operation->removeOperationId();
  EXPECT_EQ(document.operationById("getPets"), nullptr);
}

TEST_F(OperationIndex, FollowsRemovalOfTheOperationAndOfItsPath) {
  Operation* const get = addOperation("/pets", HttpMethod::GET);
  Operation* const post = addOperation("/pets", HttpMethod::POST);
  get->setOperationId("a");
  post->setOperationId("b");
  // Removing one operation drops its ID, and removing the path item drops the IDs of every
  // operation left in it.
  document.paths()->item("/pets")->removeOperation(HttpMethod::GET);
  EXPECT_EQ(document.operationById("a"), nullptr);
  EXPECT_EQ(document.operationById("b"), post);
  document.paths()->removeItem("/pets");
  EXPECT_EQ(document.operationById("b"), nullptr);
}

TEST_F(OperationIndex, ASharedIdNamesTheFirstHolderUntilEitherLetsGo) {
  Operation* const first = addOperation("/a", HttpMethod::GET);
  Operation* const second = addOperation("/b", HttpMethod::GET);
  first->setOperationId("same");
  second->setOperationId("same");
  // With two holders of the same ID the index names the first. Removing the second still clears
  // the entry, so the first is no longer found by that ID.
  EXPECT_EQ(document.operationById("same"), first);
  document.paths()->removeItem("/b");
  EXPECT_EQ(document.operationById("same"), nullptr);
}

TEST_F(OperationIndex, CoversWebhooksCallbacksAndComponents) {
  Operation* const webhook = document.addWebhook("hook")->addOperation(HttpMethod::POST);
  webhook->setOperationId("onHook");
  Operation* const owner = addOperation("/subscribe", HttpMethod::POST);
  Operation* const callback = owner->addCallback("onEvent")
                                  ->addItem("{$request.body#/url}")
                                  ->addOperation(HttpMethod::POST);
  callback->setOperationId("onEvent");
  Operation* const shared =
      document.components()->addPathItem("Shared")->addOperation(HttpMethod::GET);
  shared->setOperationId("shared");
  EXPECT_EQ(document.operationById("onHook"), webhook);
  EXPECT_EQ(document.operationById("onEvent"), callback);
  EXPECT_EQ(document.operationById("shared"), shared);

  // Removing the callback also removes its operation's ID from the index.
  owner->removeCallback("onEvent");
  EXPECT_EQ(document.operationById("onEvent"), nullptr);
}

TEST_F(OperationIndex, EmptyIdsAreRefusedAndNeverIndexed) {
  Operation* const operation = addOperation("/a", HttpMethod::GET);
  // An empty ID is refused, and nothing is ever indexed under it.
  EXPECT_THAT([&] { operation->setOperationId(""); },
              ThrowsMessage<std::runtime_error>(StrEq("OperationId cannot be empty")));
  EXPECT_EQ(document.operationById(""), nullptr);
}

TEST(OpenAPIDestruction, TearsDownAWholeDocumentWithCrossReferences) {
  // Paths hold references into the components, and operations raise events while they go.
  auto document = std::make_unique<OpenAPI>();
  PathItem* const shared = document->components()->addPathItem("Shared");
  shared->addOperation(HttpMethod::GET)->setOperationId("shared");
  document->paths()->addItemRef("/shared", shared);
  document->paths()->addItem("/own")->addOperation(HttpMethod::PUT)->setOperationId("own");
  document->addWebhookRef("hook", shared);
  // Passing means the reset finished; the test makes no other check.
  document.reset();
  SUCCEED();
}

}  // namespace
}  // namespace corvane::openapi
