/*
 * Tests SortedProperties, an indexed view of an object's properties, and the factory that picks
 * its key order for a document. Without a list the keys come in byte order. With a list, the
 * listed keys present in the object come first in list order, each once, and the rest follow in
 * byte order.
 */
#include "corvane/jv/iter.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"

namespace corvane::jv {
namespace {

// Copies the keys in index order so a whole ordering can be compared in one expectation.
std::vector<std::string> keysOf(SortedProperties const& properties) {
  std::vector<std::string> keys;
  for (unsigned long i = 0; i < properties.size(); ++i) keys.push_back(properties[i].first);
  return keys;
}

TEST(SortedPropertiesTest, OrderRule) {
  JV object(JV::Object);
  for (char const* key : {"b", "a", "c"}) object.setNullProperty(key);
  using Keys = std::vector<std::string>;
  EXPECT_EQ(keysOf(SortedProperties(&object)), (Keys{"a", "b", "c"}));
  // Worked example: the list c, x, b on keys a, b, c gives c, then b, then the leftover a; x is
  // absent and skipped.
  EXPECT_EQ(keysOf(SortedProperties(&object, {"c", "x", "b"})), (Keys{"c", "b", "a"}));
  EXPECT_EQ(keysOf(SortedProperties(&object, {"b", "b", "a"})), (Keys{"b", "a", "c"}));
  SortedProperties const empty(&object, {});
  EXPECT_EQ(keysOf(empty), (Keys{"a", "b", "c"}));
  // An empty list still counts as a given list, so byteOrder() reports false even though the
  // result comes out byte ordered.
  EXPECT_FALSE(empty.byteOrder());
  EXPECT_EQ(SortedProperties(&object)[0].second, object.property("a"));
}

TEST(SortedPropertiesTest, LongListsFollowTheSameRule) {
  JV object(JV::Object);
  std::vector<std::string> list;
  for (int i = 0; i < 40; ++i) {
    object.setNullProperty("k" + std::to_string(i));
    // For i = 0, 2, ..., 38 the list gets k39, k37, ..., k1: twenty keys that are not in byte
    // order.
    if (i % 2 == 0) list.push_back("k" + std::to_string(39 - i));
  }
  // Repeating the first key makes 21 entries, which must still yield only 20 leading keys.
  list.push_back(list.front());
  auto const keys = keysOf(SortedProperties(&object, list));
  ASSERT_EQ(keys.size(), 40u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(keys[i], list[i]);
  EXPECT_TRUE(std::is_sorted(keys.begin() + 20, keys.end()));
}

TEST(SortedPropertiesTest, PrefixesAndKinds) {
  JV object(JV::Object);
  object.setNullProperty("ab");
  object.setNullProperty("a");
  EXPECT_EQ(keysOf(SortedProperties(&object)), (std::vector<std::string>{"a", "ab"}));
  JV array(JV::Array);
  // Only objects can be viewed; an array fails inside the variant access.
  EXPECT_THROW(SortedProperties{&array}, std::bad_variant_access);
  JV none(JV::Object);
  EXPECT_EQ(SortedProperties(&none, {"x"}).size(), 0u);
}

TEST(SortedPropertiesTest, DocumentOrder) {
  auto doc = readJsonText(R"({"z": 1, "a": 2})");
  auto factory = documentPropertyFactory(*doc);
  EXPECT_EQ(keysOf(factory(doc->root())), (std::vector<std::string>{"z", "a"}));
  JV built(JV::Object);
  built.setNullProperty("z");
  built.setNullProperty("a");
  // A factory made from a document applies its recorded source order only to objects read into it.
  // An object built outside it falls back to byte order.
  EXPECT_EQ(keysOf(factory(&built)), (std::vector<std::string>{"a", "z"}));
}

}  // namespace
}  // namespace corvane::jv
