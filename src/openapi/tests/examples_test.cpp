/*
 * Tests the Examples holder of a MediaType, which is in one of three modes: none, external (named
 * examples) or embedded (a single value). The tests check how adds, removals and clears move
 * between the modes and which accessors throw in each mode. They also check that named references
 * to shared component examples resolve to the component and iterate in name order alongside the
 * owned examples.
 */
#include "corvane/openapi/examples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/reference.h"

namespace corvane::openapi {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

using Mode = Examples::ExampleMode;

class ExamplesTest : public ::testing::Test {
 protected:
  // owner is declared before examples, so it is constructed before the reference binds to its
  // holder.
  MediaType owner{nullptr};
  Examples& examples = owner.examples();
};

TEST_F(ExamplesTest, ANewHolderHasNoForm) {
  EXPECT_EQ(examples.exampleMode(), Mode::none);
  EXPECT_EQ(examples.externalExampleCount(), 0u);
  // In none mode the accessors for both forms throw, while removing an unknown name does nothing.
  EXPECT_THAT([&] { examples.externalExamplesBegin(); },
              ThrowsMessage<std::runtime_error>(StrEq("External examples do not exist")));
  EXPECT_THAT([&] { examples.embeddedExample(); },
              ThrowsMessage<std::runtime_error>(StrEq("Embedded example does not exist")));
  examples.removeExternalExample("x");
  EXPECT_EQ(examples.exampleMode(), Mode::none);
}

TEST_F(ExamplesTest, RemovingTheLastNamedExampleReturnsToNone) {
  Example* const example = examples.addExternalExample("one");
  // A named example is parented to the owning MediaType, not to the holder.
  EXPECT_EQ(example->parent(), &owner);
  EXPECT_EQ(examples.exampleMode(), Mode::external);
  examples.removeExternalExample("one");
  EXPECT_EQ(examples.exampleMode(), Mode::none);
}

TEST_F(ExamplesTest, EmbeddedReplacesNamedButNotTheOtherWayRound) {
  examples.addExternalExample("a");
  examples.addExternalExample("b");
  jv::JV value("sample");
  // Setting an embedded value switches the mode even with two named examples present, and the
  // stored value is a separate node from the argument.
  jv::JV const* const stored = examples.setEmbeddedExample(&value);
  EXPECT_EQ(examples.exampleMode(), Mode::embedded);
  EXPECT_EQ(examples.embeddedExample(), stored);
  EXPECT_EQ(stored->stringValue(), "sample");
  EXPECT_NE(stored, &value);
  // Once embedded, adding, removing or looking up named examples all throw until clearExamples
  // returns the holder to none.
  EXPECT_THAT([&] { examples.addExternalExample("c"); },
              ThrowsMessage<std::runtime_error>(StrEq("Embedded example already exists")));
  EXPECT_THAT([&] { examples.removeExternalExample("c"); },
              ThrowsMessage<std::runtime_error>(StrEq("Embedded example already exists")));
  EXPECT_THAT([&] { examples.externalExample("a"); },
              ThrowsMessage<std::runtime_error>(StrEq("External examples do not exist")));
  examples.clearExamples();
  EXPECT_EQ(examples.exampleMode(), Mode::none);
}

TEST_F(ExamplesTest, ATakenNameIsNamedInTheError) {
  examples.addExternalExample("cat");
  // The duplicate error names the taken name, and the count stays at one.
  EXPECT_THAT([&] { examples.addExternalExample("cat"); },
              ThrowsMessage<std::runtime_error>(StrEq("Example cat already exists")));
  EXPECT_EQ(examples.externalExampleCount(), 1u);
}

TEST_F(ExamplesTest, ReferencedExamplesResolveAndIterateInNameOrder) {
  Components components(nullptr);
  Example* const shared = components.addExample("Shared");
  Example* const own = examples.addExternalExample("b");
  Reference* const reference = examples.addExternalExampleRef("a", shared);
  // A reference may not take a name already used by an owned example.
  EXPECT_THAT([&] { examples.addExternalExampleRef("b", shared); },
              ThrowsMessage<std::runtime_error>(StrEq("Example b already exists")));
  EXPECT_EQ(shared->references().size(), 1u);
  // externalExample resolves "a" through the reference to the component, while externalExampleNode
  // returns the Reference itself.
  EXPECT_EQ(examples.externalExample("a"), shared);
  EXPECT_EQ(examples.externalExampleNode("a"), reference);

  std::vector<std::pair<std::string, Example const*>> resolved;
  for (auto it = examples.externalExamplesBegin(); it != examples.externalExamplesEnd(); ++it) {
    resolved.push_back(*it);
  }
  // Iteration runs in name order, so reference "a" comes before owned "b" although it was added
  // later.
  EXPECT_EQ(resolved,
            (std::vector<std::pair<std::string, Example const*>>{{"a", shared}, {"b", own}}));
  auto nodes = examples.externalExampleNodesBegin();
  EXPECT_EQ(nodes->second, reference);

  components.removeExample("Shared");
  // After the component is removed the entry still holds its Reference, but it resolves to null.
  EXPECT_EQ(examples.externalExample("a"), nullptr);
  EXPECT_EQ(examples.externalExampleNode("a"), reference);
}

TEST(Example, SetValueCopiesAndNullRemoves) {
  Example example(nullptr);
  auto value = std::make_unique<jv::JV>(42);
  example.setValue(value.get());
  value.reset();
  // The value survives the release of the original, and passing null clears it.
  ASSERT_NE(example.value(), nullptr);
  EXPECT_TRUE(example.value()->isNumber());
  example.setValue(nullptr);
  EXPECT_EQ(example.value(), nullptr);
}

}  // namespace
}  // namespace corvane::openapi
