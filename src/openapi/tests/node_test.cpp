/*
 * Tests behavior shared by every Node. Extension values are held by name as copies. Each target
 * keeps a registry of the References pointing at it, and events dispatch from a node up through
 * its parents to the root. References come back to the caller as unique_ptr. Destroying one takes
 * it out of its target's set, and destroying a target leaves its references with a null node.
 * RecordingNode overrides handleEvent to show the order in which nodes see a dispatched event.
 */
#include "corvane/openapi/node.h"

#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/node_event.h"
#include "corvane/openapi/reference.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(NodeExtensions, SetStoresACopyThatOutlivesTheCallersValue) {
  Info info(nullptr);
  auto value = std::make_unique<jv::JV>("first");
  info.setExtension("x-a", value.get());
  // Changing and then freeing the caller's value after setExtension must not reach the stored
  // copy.
  value->setString("changed");
  value.reset();
  ASSERT_NE(info.extension("x-a"), nullptr);
  EXPECT_EQ(info.extension("x-a")->stringValue(), "first");
}

TEST(NodeExtensions, SetUnderATakenNameReplacesTheValue) {
  Info info(nullptr);
  jv::JV first("one");
  jv::JV second(2);
  info.setExtension("x-a", &first);
  info.setExtension("x-a", &second);
  // Replacing keeps a single entry, and the stored value may change type, here from string to
  // number.
  ASSERT_EQ(info.extensions().size(), 1u);
  EXPECT_TRUE(info.extension("x-a")->equal(&second));
}

TEST(NodeExtensions, AddAnswersTheStoredValueOrANewNull) {
  Info info(nullptr);
  jv::JV* const created = info.addExtension("x-new");
  EXPECT_TRUE(created->isNull());
  EXPECT_EQ(info.extension("x-new"), created);
  created->setBoolean(true);
  // addExtension does not reset an existing value: the true written through the first pointer
  // survives.
  EXPECT_EQ(info.addExtension("x-new"), created);
  EXPECT_TRUE(info.extension("x-new")->booleanValue());
}

TEST(NodeExtensions, RemoveAndClear) {
  Info info(nullptr);
  info.addExtension("x-b");
  info.addExtension("x-a");
  // Removing a missing name is a no-op and leaves both entries.
  info.removeExtension("x-missing");
  EXPECT_EQ(info.extensions().size(), 2u);
  EXPECT_EQ(info.extensions().begin()->first, "x-a");  // name order
  info.removeExtension("x-a");
  EXPECT_EQ(info.extension("x-a"), nullptr);
  info.clearExtensions();
  EXPECT_TRUE(info.extensions().empty());
}

TEST(NodeReferences, RegistryFollowsReferenceAndTargetLifetimes) {
  Info holder(nullptr);
  auto target = std::make_unique<Contact>(&holder);
  std::unique_ptr<Reference> first = target->addReference(&holder);
  std::unique_ptr<Reference> second = target->addReference(&holder);
  EXPECT_EQ(first->parent(), &holder);
  EXPECT_EQ(first->node(), target.get());
  EXPECT_EQ(target->references().size(), 2u);

  // Destroying a Reference takes it out of its target's set, leaving only the other one.
  first.reset();
  EXPECT_EQ(target->references().size(), 1u);
  EXPECT_EQ(target->references().count(second.get()), 1u);

  // Destroying the target leaves the surviving reference with a null node, and resolving it also
  // answers null.
  target.reset();
  EXPECT_EQ(second->node(), nullptr);
  EXPECT_EQ(second->resolveNode(), nullptr);
}

TEST(NodeReferences, AReferenceToAReferencePointsAtTheFinalTarget) {
  Contact target(nullptr);
  std::unique_ptr<Reference> first = target.addReference(nullptr);
  // addReference on a Reference registers the new one with the final target. So first's own set
  // stays empty and the target counts both references.
  std::unique_ptr<Reference> second = first->addReference(nullptr);
  EXPECT_EQ(second->node(), &target);
  EXPECT_EQ(target.references().size(), 2u);
  EXPECT_TRUE(first->references().empty());
  EXPECT_EQ(second->resolveNodeAs<Contact>(), &target);
}

TEST(NodeReferences, SetNodeMovesBetweenSets) {
  Contact one(nullptr);
  Contact two(nullptr);
  std::unique_ptr<Reference> reference = one.addReference(nullptr);
  // Setting the node a reference already has does not register it twice.
  reference->setNode(&one);
  EXPECT_EQ(one.references().size(), 1u);
  // Moving a reference leaves the old target's set and joins the new one.
  reference->setNode(&two);
  EXPECT_TRUE(one.references().empty());
  EXPECT_EQ(two.references().count(reference.get()), 1u);
  EXPECT_EQ(reference->node(), &two);
}

TEST(NodeReferences, SetNodeOnADanglingReferenceJoinsTheNewTarget) {
  auto gone = std::make_unique<Contact>(nullptr);
  std::unique_ptr<Reference> reference = gone->addReference(nullptr);
  gone.reset();
  Contact fresh(nullptr);
  // A dangling reference can be pointed at a live node again and is then registered there.
  reference->setNode(&fresh);
  EXPECT_EQ(reference->node(), &fresh);
  EXPECT_EQ(fresh.references().size(), 1u);
}

TEST(NodeReferences, ADanglingReferenceRefusesToMakeAnother) {
  auto gone = std::make_unique<Contact>(nullptr);
  std::unique_ptr<Reference> reference = gone->addReference(nullptr);
  gone.reset();
  // With no target to follow through, making a reference from a dangling one throws.
  EXPECT_THAT([&] { reference->addReference(nullptr); },
              ThrowsMessage<std::runtime_error>(StrEq("Reference has no target")));
}

// Records the nodes that saw an event, nearest first.
class RecordingNode : public Node {
 public:
  // All nodes of one test share a single seen vector, so its order is the order of dispatch.
  RecordingNode(Node* parent, std::vector<Node*>& seen)
      : Node(parent, NodeType::Info), seen_(seen) {}
  void handleEvent(NodeEvent& /*event*/) override { seen_.push_back(this); }

 private:
  // Held by reference, so the vector must outlive every node that records into it.
  std::vector<Node*>& seen_;
};

TEST(NodeEvents, DispatchWalksFromTheRaisingNodeToTheRoot) {
  std::vector<Node*> seen;
  RecordingNode root(nullptr, seen);
  RecordingNode middle(&root, seen);
  RecordingNode lower(&middle, seen);
  RecordingNode raising(&lower, seen);
  // The event's content does not matter here; only the order of the nodes that see it.
  NodeEvent event = OperationAddedEvent{nullptr};
  raising.dispatchEvent(event);
  EXPECT_EQ(seen, (std::vector<Node*>{&raising, &lower, &middle, &root}));
  // root follows parents to the node with none, and a parentless node is its own root.
  EXPECT_EQ(raising.root(), &root);
  EXPECT_EQ(root.root(), &root);
}

TEST(NodeEvents, StreamingNamesTheKindAndTheOperationAddress) {
  // The pointer is never dereferenced; it only provides a known address that the streamed text
  // must show.
  auto* const operation = reinterpret_cast<Operation*>(0x1234);
  std::ostringstream address;
  address << static_cast<void const*>(operation);
  struct Case {
    NodeEvent event;
    std::string kind;
  };
  std::vector<Case> cases;
  cases.push_back({OperationAddedEvent{operation}, "OperationAddedEvent"});
  cases.push_back(
      {OperationIdChangedEvent{operation, std::nullopt, "x"}, "OperationIdChangedEvent"});
  for (auto const& [event, kind] : cases) {
    SCOPED_TRACE(kind);
    std::ostringstream out;
    out << event;
    // The expected text is the event kind followed by the operation's address in parentheses.
    EXPECT_EQ(out.str(), kind + "(" + address.str() + ")");
  }
}

}  // namespace
}  // namespace corvane::openapi
