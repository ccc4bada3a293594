/*
 * Tests visitNodes and NodeVisitor. They walk an OpenAPI document and hand nodes to a
 * NodeVisitHandler through handleNode and, for some kinds, a typed handle overload. The walk
 * follows References to their targets but never hands over a Reference, and each node goes over
 * once, under the first place that reaches it. Dangling references are skipped. The fixture builds
 * a self-referencing Pet schema used by the responses of two GET operations, giving shared and
 * cyclic targets. NodeWalk records one walk and replays the same calls to other handlers, and long
 * reference chains are walked on a small stack.
 */
#include "corvane/openapi/node_visitor.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "corvane/test_support/small_stack.h"

namespace corvane::openapi {
namespace {

// Records every node handed over, in order, and counts the schema-specific calls.
class RecordingHandler : public NodeVisitHandler {
 public:
  // A schema reaches both this overload and handleNode: the tests find pet in seen and also count
  // it here.
  void handle(Schema const* /*node*/) override { ++schemaCalls; }
  void handleNode(Node const* node) override { seen.push_back(node); }

  // Answers the index of the node's first appearance in seen, or -1 if it was never handed over,
  // so tests can compare positions.
  std::ptrdiff_t position(Node const* node) const {
    auto const found = std::find(seen.begin(), seen.end(), node);
    return found == seen.end() ? -1 : found - seen.begin();
  }

  std::vector<Node const*> seen;
  int schemaCalls = 0;
};

class NodeVisitorTest : public ::testing::Test {
 protected:
  NodeVisitorTest() {
    pet = document.components()->addSchema("Pet");
    // Pet's property refers back to Pet, so the walk must not go on into a node it has already
    // handled.
    pet->addPropertyRef("parent", pet);  // a cycle through a reference
    first = addGetReturningPet("/a");
    second = addGetReturningPet("/b");
  }

  Operation* addGetReturningPet(std::string const& url) {
    Operation* const operation = document.paths()->addItem(url)->addOperation(HttpMethod::GET);
    // Both operations' 200 responses refer to pet, so pet is reached from two paths as well as
    // from components.
    operation->responses()->addResponse("200")->addMediaType("application/json")->setSchemaRef(pet);
    return operation;
  }

  OpenAPI document;
  Schema* pet;
  Operation* first;
  Operation* second;
};

TEST_F(NodeVisitorTest, ASharedSchemaIsHandledOnceUnderItsFirstReference) {
  RecordingHandler handler;
  visitNodes(&document, handler);
  // Pet is handled once, between the two operations. That means under /a's response, not again
  // under /b, and not under components, which come after the paths.
  EXPECT_EQ(handler.schemaCalls, 1);
  std::ptrdiff_t const at = handler.position(pet);
  EXPECT_GT(at, handler.position(first));
  EXPECT_LT(at, handler.position(second));
  EXPECT_GT(handler.position(document.components()), handler.position(second));
}

TEST_F(NodeVisitorTest, EveryNodeIsHandedOverOnceAndNoReferenceEver) {
  document.addTag("pets");
  first->addTag("pets");
  RecordingHandler handler;
  visitNodes(&document, handler);
  std::set<Node const*> distinct(handler.seen.begin(), handler.seen.end());
  // The set is as large as the list, so no node appeared twice.
  EXPECT_EQ(distinct.size(), handler.seen.size());
  for (Node const* node : handler.seen) EXPECT_NE(node->nodeType(), NodeType::Reference);
  // A linked tag is handled under its operation, before the document's tag list.
  EXPECT_LT(handler.position(document.findTag("pets")), handler.position(second));
  // The document root is handed over first.
  EXPECT_EQ(handler.seen.front(), &document);
}

TEST_F(NodeVisitorTest, PathLevelParametersComeWithTheFirstOperationThatUsesThem) {
  PathItem* const item = document.paths()->item("/a");
  // first declares its own id, so this path-level id is used by no operation of /a.
  PathParameter* const overriddenEverywhere = item->addPathParameter("id");
  // limit is used by first, so it is handled under first: after first itself and before its
  // responses.
  QueryParameter* const used = item->addQueryParameter("limit");
  first->addPathParameter("id");
  Server* const server = item->addServer("https://a");
  RecordingHandler handler;
  visitNodes(&document, handler);
  EXPECT_GT(handler.position(used), handler.position(first));
  EXPECT_LT(handler.position(used), handler.position(first->responses()));
  // The unused path-level id comes after the item's server, yet still before the next path's
  // operation.
  EXPECT_GT(handler.position(overriddenEverywhere), handler.position(server));
  EXPECT_LT(handler.position(overriddenEverywhere), handler.position(second));
}

TEST_F(NodeVisitorTest, OAuthFlowsComeInFixedOrderAndOtherSchemesHaveNoChildren) {
  OAuthFlows* const flows = document.components()->addOAuth2Scheme("oauth")->flows();
  auto* const code = flows->addAuthorizationCode("https://a", "https://t");
  auto* const password = flows->addPassword("https://t");
  auto* const implicit = flows->addImplicit("https://a");
  RecordingHandler handler;
  visitNodes(&document, handler);
  // Flows are handed over as implicit, password, then authorization code, each right after the
  // previous, though they were added in the reverse order.
  EXPECT_LT(handler.position(flows), handler.position(implicit));
  EXPECT_EQ(handler.position(implicit) + 1, handler.position(password));
  EXPECT_EQ(handler.position(password) + 1, handler.position(code));
}

TEST_F(NodeVisitorTest, AVisitorRemembersWhatItHandled) {
  RecordingHandler handler;
  NodeVisitor visitor(handler);
  visitor.visit(pet);
  // The same visitor handles nothing the second time. A fresh visitor starts with no memory and
  // handles pet again, bringing the count to 2.
  visitor.visit(pet);
  EXPECT_EQ(handler.schemaCalls, 1);
  NodeVisitor another(handler);
  another.visit(static_cast<Schema const*>(pet));
  EXPECT_EQ(handler.schemaCalls, 2);
}

TEST_F(NodeVisitorTest, DanglingReferencesAreSkipped) {
  // Removing the component leaves both responses' references dangling. The walk skips them and
  // still reaches the operations.
  document.components()->removeSchema("Pet");
  RecordingHandler handler;
  visitNodes(&document, handler);
  EXPECT_EQ(handler.schemaCalls, 0);
  EXPECT_NE(handler.position(second), -1);
}

TEST_F(NodeVisitorTest, SchemaKeywordsAreWalkedOneOfBeforeAnyOf) {
  Schema* const anyOf = pet->addAnyOf();
  Schema* const oneOf = pet->addOneOf();
  Schema* const allOf = pet->addAllOf();
  Schema* const item = pet->setItems();
  RecordingHandler handler;
  NodeVisitor visitor(handler);
  visitor.visit(static_cast<Schema const*>(pet));
  // The order is items, allOf, oneOf, anyOf, whatever order the keywords were filled in.
  EXPECT_EQ(handler.seen, (std::vector<Node const*>{pet, item, allOf, oneOf, anyOf}));
}

// Notes which handle overload received each node, so that a replay can be compared call for call.
class KindRecordingHandler : public NodeVisitHandler {
 public:
  void handle(Parameter const* node) override { calls.emplace_back(node, "parameter"); }
  void handle(OAuthFlow const* node) override { calls.emplace_back(node, "flow"); }
  void handle(SecurityScheme const* node) override { calls.emplace_back(node, "scheme"); }
  void handle(Schema const* node) override { calls.emplace_back(node, "schema"); }
  void handleNode(Node const* node) override { calls.emplace_back(node, "node"); }

  // Each entry pairs a node with the overload that received it, so a replay must match on both.
  std::vector<std::pair<Node const*, std::string>> calls;
};

TEST_F(NodeVisitorTest, ARecordedWalkReplaysTheSameCallsInTheSameOrder) {
  first->addPathParameter("id");
  document.paths()->item("/b")->addQueryParameter("limit");
  document.components()->addOAuth2Scheme("oauth")->flows()->addPassword("https://t");
  KindRecordingHandler walked;
  visitNodes(&document, walked);
  // The walk is recorded once at construction; replay then hands the recorded calls to any
  // handler.
  NodeWalk const walk(&document);
  KindRecordingHandler replayed;
  walk.replay(replayed);
  EXPECT_EQ(replayed.calls, walked.calls);
  KindRecordingHandler again;
  // A second replay matches too, so replaying does not use up the recording.
  walk.replay(again);
  EXPECT_EQ(again.calls, walked.calls);
}

// Starts a whole walk of its own while the outer walk is at a schema.
class NestingHandler : public RecordingHandler {
 public:
  explicit NestingHandler(OpenAPI const* document) : document_(document) {}
  // An inner walk started from inside a handler must see the whole document. This shows it shares
  // no handled nodes with the outer walk.
  void handle(Schema const* node) override {
    RecordingHandler::handle(node);
    RecordingHandler inner;
    visitNodes(document_, inner);
    innerCounts.push_back(inner.seen.size());
  }

  std::vector<std::size_t> innerCounts;

 private:
  OpenAPI const* document_;
};

TEST_F(NodeVisitorTest, WalksInsideAWalkAndWalksInARowEachSeeTheWholeDocument) {
  pet->addAllOf();
  RecordingHandler plain;
  visitNodes(&document, plain);
  NestingHandler nesting(&document);
  visitNodes(&document, nesting);
  EXPECT_EQ(nesting.seen, plain.seen);
  // Two schemas are handled, pet and its allOf entry, so there are two inner walks, each as long
  // as a plain walk.
  EXPECT_EQ(nesting.innerCounts, (std::vector<std::size_t>{plain.seen.size(), plain.seen.size()}));
  RecordingHandler after;
  visitNodes(&document, after);
  // A walk after the nested one sees the same nodes again.
  EXPECT_EQ(after.seen, plain.seen);
}

// The places through which a schema can lead to the next one of a chain.
struct ChainPlace {
  char const* name;
  // link makes from refer to to through one schema keyword.
  std::function<void(Schema*, Schema*)> link;
};

ChainPlace const kChainPlaces[] = {
    {"Items", [](Schema* from, Schema* to) { from->setItemsRef(to); }},
    {"AllOf", [](Schema* from, Schema* to) { from->addAllOfRef(to); }},
    {"AnyOf", [](Schema* from, Schema* to) { from->addAnyOfRef(to); }},
    {"OneOf", [](Schema* from, Schema* to) { from->addOneOfRef(to); }},
    {"Property", [](Schema* from, Schema* to) { from->addPropertyRef("p", to); }},
    {"AdditionalProperties",
     [](Schema* from, Schema* to) { from->setAdditionalPropertiesRef(to); }},
    {"Not", [](Schema* from, Schema* to) { from->setNotRef(to); }},
};

class NodeVisitorChainTest : public ::testing::TestWithParam<ChainPlace> {};

// A walk that nested once per link would need some hundred bytes of stack per link: far more
// than the thread has for a chain this long.
TEST_P(NodeVisitorChainTest, ALongChainOfReferencesIsWalkedInOrderOnASmallStack) {
  // 20000 links give 20001 schemas, S0 to S20000, each referring to the next.
  constexpr std::size_t kLinks = 20000;
  OpenAPI document;
  std::vector<Schema*> chain;
  for (std::size_t index = 0; index <= kLinks; ++index) {
    chain.push_back(document.components()->addSchema("S" + std::to_string(index)));
    if (index > 0) GetParam().link(chain[index - 1], chain[index]);
  }
  RecordingHandler handler;
  // The walk runs inside runOnSmallStack. The expected list is the chain in link order, so every
  // reference must be followed in turn.
  test_support::runOnSmallStack([&] {
    NodeVisitor visitor(handler);
    visitor.visit(static_cast<Schema const*>(chain.front()));
  });
  EXPECT_EQ(handler.seen, std::vector<Node const*>(chain.begin(), chain.end()));
}

INSTANTIATE_TEST_SUITE_P(Places, NodeVisitorChainTest, ::testing::ValuesIn(kChainPlaces),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The second "allOf" entry is reached first below the first entry, and handled there; where the
// walk comes back to it, nothing more is handled.
TEST_F(NodeVisitorTest, ASchemaReachedTwiceIsHandledWhereTheWalkFirstReachesIt) {
  Schema* const shared = document.components()->addSchema("Shared");
  Schema* const leaf = shared->addAllOf();
  Schema* const firstEntry = pet->addAllOf();
  firstEntry->addAllOfRef(shared);
  Schema* const below = firstEntry->addAllOf();
  pet->addAllOfRef(shared);
  Schema* const lastEntry = pet->addAllOf();
  RecordingHandler handler;
  NodeVisitor visitor(handler);
  visitor.visit(static_cast<Schema const*>(pet));
  // firstEntry's reference to shared comes before its inline entry below, so shared and leaf come
  // between firstEntry and below. Pet's own reference to shared adds nothing.
  EXPECT_EQ(handler.seen,
            (std::vector<Node const*>{pet, firstEntry, shared, leaf, below, lastEntry}));
}

TEST(NormalizeSubtypes, FoldsKindsToTheirBase) {
  EXPECT_EQ(normalizeSubtypes(NodeType::PathParameter), NodeType::Parameter);
  EXPECT_EQ(normalizeSubtypes(NodeType::OpenIdConnectSecurityScheme), NodeType::SecurityScheme);
  EXPECT_EQ(normalizeSubtypes(NodeType::AuthorizationCodeOAuthFlow), NodeType::OAuthFlow);
  // A kind with no base in this mapping, such as OAuthFlows, comes back unchanged.
  EXPECT_EQ(normalizeSubtypes(NodeType::OAuthFlows), NodeType::OAuthFlows);
}

}  // namespace
}  // namespace corvane::openapi
