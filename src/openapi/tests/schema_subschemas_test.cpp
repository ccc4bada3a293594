/*
 * Tests how a schema holds sub-schemas in single places such as items, not, contains and
 * if/then/else, in ordered lists such as allOf, and in keyed maps such as properties and
 * definitions. Each place stores either an inline child Schema or a Reference. Getters like
 * items() resolve a reference to its target, while the Node getters answer what is actually
 * stored. A target lists the references pointing at it in references(), and replacing, removing,
 * clearing or destroying the holder each take a reference out of that list. In maps a taken key
 * keeps its occupant, and in single places asking for an inline schema answers null while a
 * reference sits there.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;

// Collects a map's keys in iteration order, so tests can check the ordering.
std::vector<std::string> keysOf(SchemaPlaceMap const& map) {
  std::vector<std::string> keys;
  for (auto const& entry : map) keys.push_back(entry.first);
  return keys;
}

// A schema that owns the shared schemas its sub-schemas refer to, as the components do.
struct Tree {
  // The root has no parent, and the two definitions below act as reference targets that live as
  // long as the root.
  Schema root{nullptr};
  // Members initialise in declaration order, so root is built before this call uses it.
  Schema* shared = root.addDefinition("Shared");
  Schema* other = root.addDefinition("Other");
};

TEST(SchemaSinglePlace, GetOrCreateAnswersTheSameInlineSchema) {
  Schema schema(nullptr);
  // With the place empty, setItems creates an inline schema parented to this schema.
  Schema* items = schema.setItems();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->parent(), &schema);
  // A second call answers the same child rather than a new one.
  EXPECT_EQ(schema.setItems(), items);
  EXPECT_EQ(schema.items(), items);
  // For an inline child, the resolving getter and the node getter agree.
  EXPECT_EQ(schema.itemsNode(), items);
}

TEST(SchemaSinglePlace, ReferenceReplacesTheInlineSchemaAndBlocksCreation) {
  Tree tree;
  Schema& schema = *tree.root.addProperty("list");
  schema.setItems()->addType(SchemaType::String);
  // The reference replaces the inline string schema that was there.
  Reference* reference = schema.setItemsRef(tree.shared);
  EXPECT_EQ(schema.items(), tree.shared);
  EXPECT_EQ(schema.itemsNode(), reference);
  EXPECT_EQ(reference->parent(), &schema);
  EXPECT_EQ(schema.setItems(), nullptr);  // the Reference stays
  EXPECT_EQ(schema.itemsNode(), reference);
  // The target records this single reference.
  EXPECT_EQ(tree.shared->references().size(), 1u);

  // A second reference leaves the first target's reference set.
  schema.setItemsRef(tree.other);
  EXPECT_TRUE(tree.shared->references().empty());
  EXPECT_EQ(tree.other->references().size(), 1u);
  // Removing the place also drops the reference from its target.
  schema.removeItems();
  EXPECT_TRUE(tree.other->references().empty());
  EXPECT_EQ(schema.items(), nullptr);
}

TEST(SchemaSinglePlace, ReferenceToAReferencePointsAtTheFinalTarget) {
  Tree tree;
  Reference* first = tree.root.setNotRef(tree.shared);
  // Given a Reference as its target, the new reference follows it to the schema it names, so both
  // count in that schema's references.
  Reference* second = tree.root.setContainsRef(first);
  EXPECT_EQ(second->node(), tree.shared);
  EXPECT_EQ(tree.shared->references().size(), 2u);
}

TEST(SchemaSinglePlace, DestroyedTargetLeavesTheReferenceEmpty) {
  Tree tree;
  Schema* holder = tree.root.addProperty("holder");
  Reference* reference = holder->setItemsRef(tree.shared);
  // Removing the target leaves the holder's reference in place with a null node, so items()
  // resolves to null.
  tree.root.removeDefinition("Shared");
  EXPECT_EQ(holder->items(), nullptr);
  EXPECT_EQ(holder->itemsNode(), reference);
  EXPECT_EQ(reference->node(), nullptr);
}

TEST(SchemaSinglePlace, EveryRemoverEmptiesItsPlace) {
  Schema schema(nullptr);
  // Each single place has its own remover, and afterwards its node getter answers null.
  schema.setContentSchema();
  schema.removeContentSchema();
  EXPECT_EQ(schema.contentSchemaNode(), nullptr);
  schema.setIfSchema();
  schema.setThenSchema();
  schema.setElseSchema();
  schema.removeIfSchema();
  schema.removeThenSchema();
  schema.removeElseSchema();
  schema.removeElseSchema();  // already empty: nothing happens
  EXPECT_EQ(schema.ifSchemaNode(), nullptr);
  EXPECT_EQ(schema.thenSchemaNode(), nullptr);
  EXPECT_EQ(schema.elseSchemaNode(), nullptr);
}

TEST(SchemaSinglePlace, UnevaluatedFalseBecomesTheBooleanSchemaFalse) {
  Schema schema(nullptr);
  // false builds a child schema holding a not sub-schema, which is the shape isFalsy recognises.
  Schema* properties = schema.setUnevaluatedProperties(false);
  ASSERT_NE(properties, nullptr);
  ASSERT_NE(properties->notSchema(), nullptr);
  EXPECT_TRUE(properties->isFalsy());
  // true builds a child without a not, which isTruthy recognises.
  Schema* items = schema.setUnevaluatedItems(true);
  EXPECT_EQ(items->notSchemaNode(), nullptr);
  EXPECT_TRUE(items->isTruthy());

  Tree tree;
  tree.root.setUnevaluatedItemsRef(tree.shared);
  // While a reference fills the place, the boolean setter answers null and builds nothing, here or
  // in the target.
  EXPECT_EQ(tree.root.setUnevaluatedItems(false), nullptr);
  EXPECT_EQ(tree.shared->notSchemaNode(), nullptr);  // the target is not touched
}

TEST(SchemaList, EntriesAreAppendedReadAndRemovedInOrder) {
  Tree tree;
  Schema& schema = *tree.root.addProperty("combined");
  // Indexed access past the end throws out_of_range, even on an empty list.
  EXPECT_THROW(schema.allOf(0), std::out_of_range);
  Schema* first = schema.addAllOf();
  Reference* second = schema.addAllOfRef(tree.shared);
  Schema* third = schema.addAllOf();
  EXPECT_EQ(schema.allOf(0), first);
  // allOf(i) resolves a reference to its target, while allOf() exposes the stored Reference.
  EXPECT_EQ(schema.allOf(1), tree.shared);
  EXPECT_EQ(schema.allOf()[1].get(), second);
  EXPECT_EQ(first->parent(), &schema);
  EXPECT_THROW(schema.allOf(3), std::out_of_range);

  // Removing index 0 shifts the later entries down by one.
  schema.removeAllOf(0);
  EXPECT_EQ(schema.allOf(0), tree.shared);
  EXPECT_EQ(schema.allOf(1), third);
  schema.clearAllOf();
  EXPECT_TRUE(schema.allOf().empty());
  // Clearing the list drops its reference from the target.
  EXPECT_TRUE(tree.shared->references().empty());
}

TEST(SchemaList, EachListIsItsOwn) {
  Schema schema(nullptr);
  schema.addPrefixItem();
  schema.addAnyOf();
  schema.addAnyOf();
  schema.addOneOf();
  // Each add went only to its own list.
  EXPECT_EQ(schema.prefixItems().size(), 1u);
  EXPECT_EQ(schema.anyOf().size(), 2u);
  EXPECT_EQ(schema.oneOf().size(), 1u);
  EXPECT_NE(schema.prefixItem(0), nullptr);
  schema.clearPrefixItems();
  schema.removeAnyOf(1);
  schema.clearOneOf();
  EXPECT_TRUE(schema.prefixItems().empty());
  EXPECT_EQ(schema.anyOf().size(), 1u);
  EXPECT_TRUE(schema.oneOf().empty());
}

TEST(SchemaMap, CreatingTwiceAnswersTheSameSchema) {
  Tree tree;
  Schema& schema = *tree.root.addProperty("object");
  Schema* name = schema.addProperty("name");
  // Adding the same key again answers the existing child instead of replacing it.
  EXPECT_EQ(schema.addProperty("name"), name);
  EXPECT_EQ(schema.properties().size(), 1u);
  EXPECT_EQ(schema.addPropertyRef("name", tree.shared), nullptr);  // the inline schema stays
  EXPECT_EQ(schema.property("name"), name);
  // The refused reference was never registered with the target.
  EXPECT_TRUE(tree.shared->references().empty());
}

TEST(SchemaMap, ReferenceUnderATakenKeyIsKept) {
  Tree tree;
  Schema& schema = *tree.root.addProperty("object");
  Reference* first = schema.addPropertyRef("pet", tree.shared);
  // A second reference under the same key answers the first one and never registers with the other
  // target.
  EXPECT_EQ(schema.addPropertyRef("pet", tree.other), first);
  EXPECT_TRUE(tree.other->references().empty());
  // An inline schema cannot take a key held by a reference either.
  EXPECT_EQ(schema.addProperty("pet"), nullptr);
  EXPECT_EQ(schema.property("pet"), tree.shared);
  EXPECT_EQ(schema.property("absent"), nullptr);
}

TEST(SchemaMap, KeysAreInByteOrder) {
  Schema schema(nullptr);
  for (char const* key : {"b", "a", "B"}) schema.addProperty(key);
  // Keys sort by byte value, so uppercase B comes before lowercase a.
  EXPECT_THAT(keysOf(schema.properties()), ElementsAre("B", "a", "b"));
  // Removing an absent key does nothing.
  schema.removeProperty("c");
  schema.removeProperty("a");
  EXPECT_THAT(keysOf(schema.properties()), ElementsAre("B", "b"));
  schema.clearProperties();
  EXPECT_TRUE(schema.properties().empty());
}

TEST(SchemaMap, DependentSchemasAndOtherMaps) {
  Tree tree;
  Schema& schema = *tree.root.addProperty("object");
  Schema* dependent = schema.setDependentSchema("card");
  Reference* reference = schema.setDependentSchemaRef("bank", tree.shared);
  EXPECT_EQ(schema.dependentSchemaCount(), 2u);
  EXPECT_EQ(schema.dependentSchema("card"), dependent);
  EXPECT_EQ(schema.dependentSchema("bank"), tree.shared);
  // A missing key gives null from the node getter.
  EXPECT_EQ(schema.dependentSchemaNode("bank"), reference);
  EXPECT_EQ(schema.dependentSchemaNode("none"), nullptr);
  schema.removeDependentSchema("bank");
  // Removing by key drops the reference from its target.
  EXPECT_TRUE(tree.shared->references().empty());
  schema.clearDependentSchemas();
  EXPECT_EQ(schema.dependentSchemaCount(), 0u);

  schema.addPatternProperty("^x-");
  schema.addPatternPropertyRef("^y-", tree.other);
  EXPECT_EQ(schema.patternProperty("^y-"), tree.other);
  schema.removePatternProperty("^y-");
  schema.clearPatternProperties();
  EXPECT_TRUE(schema.patternProperties().empty());
  schema.addDefinitionRef("Alias", tree.other);
  EXPECT_EQ(schema.definition("Alias"), tree.other);
  schema.clearDefinitions();
  // Clearing the definitions releases the alias reference, so the target has none left.
  EXPECT_TRUE(tree.other->references().empty());
}

TEST(SchemaSubSchemas, DestroyingASchemaReleasesItsReferences) {
  Tree tree;
  {
    // The holder is owned only by the unique_ptr, so it is destroyed when the block ends.
    auto holder = std::make_unique<Schema>(&tree.root);
    holder->setItemsRef(tree.shared);
    holder->addAllOfRef(tree.shared);
    // A single place, a list entry and a grandchild's place all count toward the target.
    holder->addProperty("nested")->setNotRef(tree.shared);
    EXPECT_EQ(tree.shared->references().size(), 3u);
  }
  // Destroying the holder released all three, including the one held by its nested child.
  EXPECT_TRUE(tree.shared->references().empty());
}

}  // namespace
}  // namespace corvane::openapi
