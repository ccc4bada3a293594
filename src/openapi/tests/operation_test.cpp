/*
 * Tests Operation inside a document: operationId change events, tags, external docs, own
 * parameters and parameter references, the merged effective parameter list, request bodies,
 * callbacks and security inheritance. RecordingRoot acts as the root above a PathItem and captures
 * each OperationIdChangedEvent as it is handled. OperationTest builds a real OpenAPI with a GET on
 * /pets/{id}, so path-level and component-level objects can be combined with the operation's own.
 * Many cases also check that a refused add leaves both the list and the target's references
 * untouched.
 */
#include "corvane/openapi/operation.h"

#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A root that records the id changes it is told about.
class RecordingRoot : public Node {
 public:
  // No parent and the OpenAPI node type let it stand as the root of the PathItem built in the
  // test.
  RecordingRoot() : Node(nullptr, NodeType::OpenAPI) {}
  void handleEvent(NodeEvent& event) override {
    if (auto const* changed = std::get_if<OperationIdChangedEvent>(&event)) {
      changes.push_back(*changed);
      // Reading the id from the operation while the event is handled records whether the change is
      // applied before or after it is announced.
      idDuringAnnouncement.push_back(changed->operation->operationId());
    }
  }
  std::vector<OperationIdChangedEvent> changes;
  std::vector<std::optional<std::string>> idDuringAnnouncement;
};

TEST(OperationId, AnnouncesEachRealChangeWithThePreviousId) {
  RecordingRoot root;
  PathItem item(&root);
  Operation* const operation = item.addOperation(HttpMethod::GET);
  // Removing an absent id and setting the same id twice are not changes, so only three of these
  // five calls are announced.
  operation->removeOperationId();
  operation->setOperationId("a");
  operation->setOperationId("a");
  operation->setOperationId("b");
  operation->removeOperationId();
  ASSERT_EQ(root.changes.size(), 3u);
  EXPECT_EQ(root.changes[0].oldOperationId, std::nullopt);
  EXPECT_EQ(root.changes[0].newOperationId, "a");
  EXPECT_EQ(root.changes[1].oldOperationId, "a");
  EXPECT_EQ(root.changes[1].newOperationId, "b");
  EXPECT_EQ(root.changes[2].oldOperationId, "b");
  EXPECT_EQ(root.changes[2].newOperationId, std::nullopt);
  // The operation shows its previous id while the change is announced.
  EXPECT_EQ(root.idDuringAnnouncement,
            (std::vector<std::optional<std::string>>{std::nullopt, "a", "b"}));
  // Once the announcement is over, the removal has taken effect.
  EXPECT_EQ(operation->operationId(), std::nullopt);
}

class OperationTest : public ::testing::Test {
 protected:
  OperationTest()
      : pathItem(document.paths()->addItem("/pets/{id}")),
        operation(pathItem->addOperation(HttpMethod::GET)) {}

  // Renders each effective parameter as "location name" so order and overriding can be compared as
  // plain text.
  std::vector<std::string> effectiveNames() const {
    std::vector<std::string> names;
    for (Parameter const* parameter : operation->effectiveParameters()) {
      names.push_back(parameterLocationToString(parameter->location()) + " " + parameter->name());
    }
    return names;
  }

  OpenAPI document;
  PathItem* pathItem;
  Operation* operation;
};

// Top-level tags are linked; a name the document does not list gets a tag the operation owns,
// reused for that name, and the document's tag list stays as it was.
TEST_F(OperationTest, TagsLinkTopLevelTagsAndKeepUndeclaredNames) {
  Tag* const pets = document.addTag("pets");
  Tag* const unknown = operation->addTag("unknown");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->name(), "unknown");
  EXPECT_EQ(unknown->parent(), operation);
  EXPECT_EQ(document.findTag("unknown"), nullptr);
  EXPECT_EQ(document.tags().size(), 1u);
  EXPECT_EQ(operation->addTag("unknown"), unknown);
  EXPECT_EQ(operation->addTag("pets"), pets);
  EXPECT_EQ(operation->addTag("pets"), pets);
  // Every addTag call appends an entry, even when it returns an existing tag: two for unknown and
  // two for pets make four, and declaredTags holds only the two links to the document's tag.
  EXPECT_EQ(operation->tags().size(), 4u);
  EXPECT_EQ(operation->declaredTags(), (Operation::Tags{pets, pets}));
  EXPECT_TRUE(operation->hasTag("unknown"));
  EXPECT_TRUE(operation->hasTag(pets));
  // Index 0 is one of the two unknown entries; the other remains, so findTag still returns the
  // owned tag.
  operation->removeTag(0);
  EXPECT_EQ(operation->tags().size(), 3u);
  EXPECT_EQ(operation->findTag("unknown"), unknown);
}

TEST_F(OperationTest, ExternalDocsKeepTheFirstUrl) {
  ExternalDocumentation* const first = operation->addExternalDocs("https://a");
  // A second call returns the existing object and drops the new URL.
  EXPECT_EQ(operation->addExternalDocs("https://b"), first);
  EXPECT_EQ(first->url(), "https://a");
}

TEST_F(OperationTest, OwnParametersAreUniqueByNameAndLocation) {
  operation->addQueryParameter("id");
  // Uniqueness is by name and location together, so a query id and a path id coexist while a
  // second path id is refused.
  operation->addPathParameter("id");
  EXPECT_THAT([&] { operation->addPathParameter("id"); },
              ThrowsMessage<std::runtime_error>(StrEq("Parameter already exists")));
  PathParameter* const shared = document.components()->addPathParameter("Id", "id");
  // A reference to a component parameter with the same name and location counts as a duplicate
  // too.
  EXPECT_THAT([&] { operation->addParameterRef(shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Parameter already exists")));
  // The refused reference is never registered on the component, and the list keeps its two
  // entries.
  EXPECT_TRUE(shared->references().empty());
  EXPECT_EQ(operation->parameters().size(), 2u);
  // Index 2 is one past the end and throws rather than answering null.
  EXPECT_THROW(operation->parameter(2), std::out_of_range);
}

// A reference stored at a place of the list, with the same test as one appended.
TEST_F(OperationTest, AParameterReferenceCanTakeAPlaceInTheList) {
  operation->addQueryParameter("limit");
  operation->insertParameterRef(0, document.components()->addPathParameter("Id", "id"));
  // After inserting at 0, position 2 is the end of the list, giving path id, query limit, header
  // X-Trace.
  operation->insertParameterRef(2, document.components()->addHeaderParameter("Trace", "X-Trace"));
  EXPECT_EQ(effectiveNames(),
            (std::vector<std::string>{"path id", "query limit", "header X-Trace"}));
  // Inserting the same component again fails the same duplicate test as appending.
  EXPECT_THAT([&] { operation->insertParameterRef(0, document.components()->parameter("Id")); },
              ThrowsMessage<std::runtime_error>(StrEq("Parameter already exists")));
  QueryParameter* const offset = document.components()->addQueryParameter("Offset", "offset");
  // With three entries, 3 is the last valid place, so 4 throws and offset gains no reference.
  EXPECT_THROW(operation->insertParameterRef(4, offset), std::out_of_range);
  EXPECT_TRUE(offset->references().empty());
  EXPECT_EQ(operation->parameters().size(), 3u);
}

TEST_F(OperationTest, EffectiveParametersPutOwnOnesFirstAndDropOverriddenOnes) {
  operation->addQueryParameter("limit");
  operation->addPathParameter("id");
  // The path item's path id matches the operation's own by name and location and is dropped; the
  // repeated X-Trace appears once, but x-trace stays, so header names are matched with case.
  pathItem->addPathParameter("id");
  pathItem->addHeaderParameter("X-Trace");
  pathItem->addHeaderParameter("X-Trace");
  pathItem->addHeaderParameter("x-trace");
  EXPECT_EQ(effectiveNames(), (std::vector<std::string>{"query limit", "path id", "header X-Trace",
                                                        "header x-trace"}));
  // The list holds the operation's own objects: index 1 is the very path parameter stored on the
  // operation.
  EXPECT_EQ(operation->effectiveParameters()[1], operation->parameter(1));
}

TEST_F(OperationTest, EffectiveParametersSkipDanglingReferences) {
  Components* const components = document.components();
  operation->addParameterRef(components->addQueryParameter("Limit", "limit"));
  pathItem->addParameterRef(components->addHeaderParameter("Trace", "X-Trace"));
  pathItem->addQueryParameter("limit");
  // With both targets removed, the operation's reference no longer overrides, so the path item's
  // own query limit takes its place and the dangling header reference is left out.
  components->removeParameter("Limit");
  components->removeParameter("Trace");
  EXPECT_EQ(effectiveNames(), (std::vector<std::string>{"query limit"}));
  // Index 1 on the path item is the own query parameter, since index 0 is the dangling reference.
  EXPECT_EQ(operation->effectiveParameters()[0], pathItem->parameter(1));
}

TEST_F(OperationTest, ParameterRefToADanglingReferenceIsRefused) {
  Components* const components = document.components();
  Reference* const reference =
      pathItem->addParameterRef(components->addQueryParameter("Limit", "limit"));
  components->removeParameter("Limit");
  // A Reference whose target is gone is refused at once, and nothing is added.
  EXPECT_THAT([&] { operation->addParameterRef(reference); },
              ThrowsMessage<std::runtime_error>(StrEq("Reference has no target")));
  EXPECT_TRUE(operation->parameters().empty());
}

TEST_F(OperationTest, SetRequestBodyKeepsAStoredReference) {
  RequestBody* const shared = document.components()->addRequestBody("Pet");
  Reference* const reference = operation->setRequestBodyRef(shared);
  // With a reference stored, setRequestBody returns its target instead of replacing it, and
  // requestBodyNode still yields the Reference.
  EXPECT_EQ(operation->setRequestBody(), shared);
  EXPECT_EQ(operation->requestBodyNode(), reference);
  document.components()->removeRequestBody("Pet");
  // After the component is removed the reference dangles, so requestBody answers null.
  EXPECT_EQ(operation->requestBody(), nullptr);
  operation->removeRequestBody();
  // Once removeRequestBody clears the reference, setRequestBody creates a body owned by the
  // operation, and a second call returns that same body.
  RequestBody* const own = operation->setRequestBody();
  EXPECT_EQ(own->parent(), operation);
  EXPECT_EQ(operation->setRequestBody(), own);
}

TEST_F(OperationTest, CallbacksRefuseTakenNames) {
  operation->addCallback("onEvent");
  EXPECT_THAT([&] { operation->addCallback("onEvent"); },
              ThrowsMessage<std::runtime_error>(StrEq("Callback already exists")));
  Callback* const shared = document.components()->addCallback("Shared");
  // Owned callbacks and references share one namespace, so a reference under onEvent is refused.
  EXPECT_THAT([&] { operation->addCallbackRef("onEvent", shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Callback already exists")));
  operation->addCallbackRef("shared", shared);
  EXPECT_EQ(operation->callback("shared"), shared);
  // callback resolves the reference to the component, while callbackNode returns the Reference
  // itself.
  EXPECT_EQ(operation->callbackNode("shared")->nodeType(), NodeType::Reference);
}

TEST_F(OperationTest, SecurityInheritanceFollowsTheOwnList) {
  EXPECT_TRUE(operation->inheritsSecurity());
  // Adding a requirement ends inheritance; setInheritsSecurity(false) keeps the list, while
  // setInheritsSecurity(true) empties it.
  operation->addSecurityRequirement();
  EXPECT_FALSE(operation->inheritsSecurity());
  operation->setInheritsSecurity(false);
  EXPECT_EQ(operation->securityRequirements().size(), 1u);
  operation->setInheritsSecurity(true);
  EXPECT_TRUE(operation->securityRequirements().empty());
  operation->addSecurityRequirement();
  EXPECT_FALSE(operation->inheritsSecurity());
  operation->clearSecurityRequirements();
  // Unlike setInheritsSecurity(true), clearing leaves an empty list that still replaces the
  // inherited one.
  EXPECT_FALSE(operation->inheritsSecurity());  // explicitly no security
}

}  // namespace
}  // namespace corvane::openapi
