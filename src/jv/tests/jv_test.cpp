/*
 * Tests the JV value node. It covers construction, kind checks, typed property accessors and their
 * JVError messages, pointer lookup, equality and hashing, mutation, pooled string storage, cloning
 * and the destruction of deep trees. Documents are parsed with readJsonText. jvErrorMessage runs a
 * callable and returns the JVError text, optionally giving back the node the error blames.
 */
#include "corvane/jv/jv.h"

#include <memory>

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/pointer.h"

namespace corvane::jv {
namespace {

std::unique_ptr<JVDoc> json(std::string_view text) { return readJsonText(text); }

// Returns "no error" when nothing is thrown, so a message check fails visibly instead of passing
// silently.
template <typename F>
std::string jvErrorMessage(F&& f, JV const** node = nullptr) {
  try {
    f();
  } catch (JVError const& error) {
    // error.node shows which node the error blames; the typed-accessor test expects it to be the
    // object holding the property.
    if (node != nullptr) *node = error.node;
    return error.what();
  }
  return "no error";
}

TEST(JVTest, ConstructionGivesKindAndNoPlace) {
  JV null;
  EXPECT_TRUE(null.isNull());
  // A node built in code has no source position and an empty pointer.
  EXPECT_EQ(null.pos(), Pos::invalid());
  EXPECT_EQ(null.pointer(), "");
  EXPECT_EQ(null.size(), 0u);

  EXPECT_EQ(JV(static_cast<short>(-1)).numberValue().compare(-1L), 0);
  EXPECT_EQ(JV(static_cast<unsigned short>(65535)).numberValue().compare(65535L), 0);
  EXPECT_TRUE(JV(1.5).isNumber());
  EXPECT_EQ(JV("text").stringValue(), "text");
  EXPECT_TRUE(JV(JV::Array).isArray());
  EXPECT_TRUE(JV(JV::Object).isObject());
  // A null C string is refused with logic_error rather than becoming an empty string.
  EXPECT_THROW(JV(static_cast<char const*>(nullptr)), std::logic_error);
}

TEST(JVTest, WrongKindThrowsUnexpectedIndex) {
  JV array(JV::Array);
  try {
    array.property("a");
    FAIL();
  } catch (std::bad_variant_access const& error) {
    EXPECT_STREQ(error.what(), "Unexpected index");
  }
  // hasProperty on an array answers false instead of throwing like property does.
  EXPECT_FALSE(array.hasProperty("a"));
  JV object(JV::Object);
  EXPECT_THROW(object.addNull(), std::bad_variant_access);
  // The failed addNull leaves the object unchanged.
  EXPECT_EQ(object.size(), 0u);
  EXPECT_THROW(array.setNullProperty("a"), std::bad_variant_access);
}

TEST(JVTest, TypedAccessorsNameTheKeyAndTheObject) {
  auto doc = json(R"({"title": 5, "half": 2.5, "two": 2.0, "int": 2, "text": "2"})");
  JV const* root = doc->root();
  JV const* node = nullptr;
  EXPECT_EQ(jvErrorMessage([&] { root->optionalStringProperty("title"); }, &node),
            "A string value is expected for 'title'.");
  EXPECT_EQ(node, root);
  EXPECT_EQ(jvErrorMessage([&] { root->stringPropertyValue("name"); }),
            "Required property 'name' is missing.");
  EXPECT_EQ(jvErrorMessage([&] { root->optionalIntegerProperty("half"); }),
            "An integer value is expected for 'half'.");
  // A number of integral value written as 2.0 passes the integer check, while 2.5 fails it.
  EXPECT_NE(root->optionalIntegerProperty("two"), nullptr);
  EXPECT_EQ(root->integerPropertyValue("int"), 2);
  EXPECT_THROW(root->integerPropertyValue("half"), std::runtime_error);
  // A string holding digits is not converted; the message asks for a numeric value.
  EXPECT_EQ(jvErrorMessage([&] { root->integerPropertyValue("text"); }),
            "A numeric value is expected for 'text'.");
  EXPECT_EQ(root->optionalBooleanProperty("absent"), nullptr);
  EXPECT_EQ(jvErrorMessage([&] { root->arrayProperty("title"); }),
            "An array value is expected for 'title'.");
  EXPECT_EQ(jvErrorMessage([&] { root->objectProperty("title"); }),
            "An object value is expected for 'title'.");
  EXPECT_EQ(jvErrorMessage([&] { root->booleanProperty("title"); }),
            "A boolean value is expected for 'title'.");
  EXPECT_THROW(root->optionalStringProperty(nullptr), std::logic_error);
}

TEST(JVTest, FindWalksTokens) {
  auto doc = json(R"({"a": [10]})");
  JV* root = doc->root();
  JV* ten = root->property("a")->arrayValue()[0];
  struct Case {
    char const* pointer;
    JV* expected;
  };
  // "/a/00" still finds element 0, stepping past the end or into a scalar gives nullptr, and the
  // empty pointer names the root.
  for (Case const& c : {Case{"/a/0", ten}, Case{"/a/1", nullptr}, Case{"/a/00", ten},
                        Case{"/b", nullptr}, Case{"/a/0/c", nullptr}, Case{"", root}}) {
    SCOPED_TRACE(c.pointer);
    EXPECT_EQ(root->find(JVPointer(c.pointer)), c.expected);
  }
  // A non-numeric token or "-" used as an array index throws invalid_argument instead of returning
  // nullptr.
  EXPECT_THROW(root->find(JVPointer("/a/x")), std::invalid_argument);
  EXPECT_THROW(root->find(JVPointer("/a/-")), std::invalid_argument);
}

TEST(JVTest, EqualityAndHash) {
  auto pairs =
      json(R"([[1, 1.0], [[1], [1.0]], [{}, []], [{"a":1,"b":2}, {"b":2,"a":1}], ["x", "y"]])");
  std::vector<bool> const expected{true, true, false, true, false};
  auto const& items = pairs->root()->arrayValue();
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    auto const& pair = items[i]->arrayValue();
    EXPECT_EQ(pair[0]->equal(pair[1]), expected[i]);
    // Hashes are compared only for equal pairs; unequal values may share a hash.
    if (expected[i]) {
      EXPECT_EQ(pair[0]->hash(), pair[1]->hash());
    }
  }
  // These exact hash values are pinned, so any change to the hash of scalars or empty collections
  // fails here.
  EXPECT_EQ(JV().hash(), 0x9e3779b9u);
  EXPECT_EQ(JV(true).hash(), 0x9e3779fbu);
  EXPECT_EQ(JV(false).hash(), 0x9e3779f8u);
  EXPECT_EQ(JV(JV::Array).hash(), 0x9e377abeu);
  EXPECT_EQ(JV(JV::Object).hash(), 0x9e377affu);
}

TEST(JVTest, EqualCoalesceIntToleratesOnlyDoubles) {
  JV a(0.1 + 0.2);
  JV b(0.3);
  EXPECT_FALSE(a.equal(&b));
  // 0.1 + 0.2 and 0.3 differ in the last bit as doubles; equal sees the difference,
  // equalCoalesceInt forgives it.
  EXPECT_TRUE(a.equalCoalesceInt(&b));
  auto arrays = json("[[0.30000000000000004], [0.3]]");
  auto const& items = arrays->root()->arrayValue();
  // Numbers read from JSON text get no such tolerance here, even though the same two numbers
  // differ only as doubles.
  EXPECT_FALSE(items[0]->equalCoalesceInt(items[1]));
  // No 64-bit wrap between signed and unsigned integers.
  JV minusOne(-1L);
  JV largest(18446744073709551615UL);
  EXPECT_FALSE(minusOne.equalCoalesceInt(&largest));
  EXPECT_FALSE(largest.equalCoalesceInt(&minusOne));
  JV one(1L);
  JV oneDouble(1.0);
  // An integer and a double with the same value are equal under coalescing.
  EXPECT_TRUE(one.equalCoalesceInt(&oneDouble));
}

TEST(JVTest, ChangingValues) {
  auto doc = json(R"(["a", "b", "c"])");
  JV* root = doc->root();
  // Removing index 1 shifts "c" down to index 1.
  root->removeAt(1);
  ASSERT_EQ(root->size(), 2u);
  EXPECT_EQ(root->arrayValue()[1]->stringValue(), "c");
  // Index 3 is past the end of the two elements, so removeAt throws out_of_range and the array
  // keeps its size.
  EXPECT_THROW(root->removeAt(3), std::out_of_range);
  EXPECT_EQ(root->size(), 2u);

  JV object(JV::Object);
  JV* x = object.setIntProperty("k", 1);
  JV* y = new JV("y");
  // Setting an existing key replaces its value in place, so the size stays 1.
  object.setProperty("k", y);
  EXPECT_EQ(object.property("k"), y);
  EXPECT_EQ(object.size(), 1u);
  delete x;  // a replaced value leaves the tree undestroyed

  object.setObjectProperty("o");
  // setObject on a node that is already an object keeps its members, here "k" and "o".
  object.setObject();
  EXPECT_EQ(object.size(), 2u);
  // setArray drops the members and switches the kind, so the node is an empty array.
  object.setArray();
  EXPECT_TRUE(object.isArray());
  EXPECT_EQ(object.size(), 0u);
  EXPECT_THROW(object.removeAt(0), std::out_of_range);
}

// String blocks come from pools of fixed sizes up to a limit and from the heap beyond it: texts and
// keys of every length, grown in place and freed in between, must keep their bytes.
TEST(JVTest, StringsOfEveryPoolSizeKeepTheirText) {
  // Builds letters cycling from the seed, e.g. length 3 with seed 'k' gives "def", so each key and
  // value of a given length has its own text.
  auto text = [](std::size_t length, char seed) {
    std::string value(length, ' ');
    for (std::size_t i = 0; i < length; ++i) value[i] = static_cast<char>('a' + (seed + i) % 26);
    return value;
  };
  JV object(JV::Object);
  // Lengths run 0, 23, ..., 1587, so they cover every pool size and reach past the heap limit.
  for (std::size_t length = 0; length <= 1600; length += 23) {
    object.setStringProperty(text(length, 'k'), text(length, 'v'));
  }
  // Every second length, the multiples of 46, is freed so that later allocations reuse those
  // blocks.
  for (std::size_t length = 0; length <= 1600; length += 46)
    object.removeProperty(text(length, 'k'));
  for (std::size_t length = 23; length <= 1600; length += 46) {
    JV* value = object.requiredProperty(text(length, 'k'));
    // stringValue returns a mutable reference, so the append grows the stored string in place.
    value->stringValue() += text(length, 'w');
  }
  for (std::size_t length = 0; length <= 1600; length += 23) {
    JV const* value = object.property(text(length, 'k'));
    if (length % 46 == 0) {
      EXPECT_EQ(value, nullptr) << length;
    } else {
      ASSERT_NE(value, nullptr) << length;
      EXPECT_EQ(value->stringValue(), text(length, 'v') + text(length, 'w')) << length;
    }
  }
}

TEST(JVTest, CloneCopiesDeeplyWithoutPositions) {
  auto doc = json(R"({"a": [1, {"b": null}], "c": "d"})");
  std::unique_ptr<JV> copy(doc->root()->clone());
  EXPECT_TRUE(copy->equal(doc->root()));
  // The copy carries no source positions, not even on the root.
  EXPECT_EQ(copy->pos(), Pos::invalid());
  EXPECT_EQ(copy->property("a")->pos(), Pos::invalid());
  JV target(JV::Array);
  target.addInt(0L);
  auto one = json("[1]");
  // cloneTo copies the array's elements onto the end of the target, giving [0, 1] and not [0,
  // [1]].
  one->root()->cloneTo(&target);
  auto expected = json("[0, 1]");
  EXPECT_TRUE(target.equal(expected->root()));
}

TEST(JVTest, DeepTreesAreDestroyedWithoutRecursion) {
  auto* root = new JV(JV::Array);
  JV* current = root;
  // 200000 nested arrays; delete must finish without exhausting the stack.
  for (int i = 0; i < 200000; ++i) current = current->addArray();
  delete root;
}

TEST(JVTest, NodeTypeNames) {
  EXPECT_STREQ(jvNodeType(JV::Type::Null), "null");
  EXPECT_STREQ(jvNodeType(JV::Type::Object), "object");
  EXPECT_STREQ(jvNodeType(JV::Type::Array), "array");
}

}  // namespace
}  // namespace corvane::jv
