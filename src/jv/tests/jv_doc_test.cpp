/*
 * Tests JVDoc, which owns a root JV and keeps per-object key orders and a table from pointer texts
 * to nodes. Text lookup answers only from the table built by the last rebuildPointers, while
 * lookup by JVPointer walks the current tree. Objects read from JSON or YAML record their key
 * order in their own members. Later changes keep recorded keys in their recorded places and put
 * other keys after them in byte order. The writer follows that order.
 */
#include "corvane/jv/jv_doc.h"

#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv/yaml_reader.h"

namespace corvane::jv {
namespace {

TEST(JVDocTest, NewDocumentFindsNothing) {
  JVDoc doc;
  // Without a root, even the empty pointer, which names the root, finds nothing.
  EXPECT_EQ(doc.findNode(std::string("")), nullptr);
  EXPECT_EQ(doc.findNode(JVPointer("")), nullptr);
  JV node;
  EXPECT_TRUE(doc.propOrder(&node).empty());
}

TEST(JVDocTest, TextLookupSeesTheLastRebuildOnly) {
  JVDoc doc;
  doc.setRoot(JV::Type::Object);
  EXPECT_EQ(doc.findNode(std::string("")), doc.root());
  JV* a = doc.root()->setIntProperty("a", 1);
  // The new property is not in the table until the next rebuild. A JVPointer walk already finds
  // it, though its pointer text is still empty.
  EXPECT_EQ(doc.findNode(std::string("/a")), nullptr);
  EXPECT_EQ(doc.findNode(JVPointer("/a")), a);
  EXPECT_EQ(a->pointer(), "");
  doc.rebuildPointers();
  EXPECT_EQ(doc.findNode(std::string("/a")), a);
  EXPECT_EQ(a->pointer(), "/a");
}

TEST(JVDocTest, PointerTextsAreEscaped) {
  auto doc = readJsonText(R"({"a/b": 1, "~x": 2, "list": [0, {"k": true}], "": 3})");
  JV* root = doc->root();
  JV* slash = root->property("a/b");
  EXPECT_EQ(slash->pointer(), "/a~1b");
  EXPECT_EQ(doc->findNode(std::string("/a~1b")), slash);
  // Key text must use ~1 for / and ~0 for ~; an unescaped slash splits the path into two keys.
  EXPECT_EQ(doc->findNode(std::string("/a/b")), nullptr);
  EXPECT_EQ(root->property("~x")->pointer(), "/~0x");
  JV* second = root->property("list")->arrayValue()[1];
  EXPECT_EQ(second->pointer(), "/list/1");
  EXPECT_EQ(doc->findNode(std::string("/list/1/k")), second->property("k"));
  // Indexes with a leading zero or non-digits, the unknown escape ~2, and a path without the
  // leading slash all find nothing. "/" names the empty key.
  EXPECT_EQ(doc->findNode(std::string("/list/01")), nullptr);
  EXPECT_EQ(doc->findNode(std::string("/list/x")), nullptr);
  EXPECT_EQ(doc->findNode(std::string("/~2")), nullptr);
  EXPECT_EQ(doc->findNode(std::string("list")), nullptr);
  EXPECT_EQ(doc->findNode(std::string("/")), root->property(""));
  EXPECT_EQ(root->property("")->pointer(), "/");
}

TEST(JVDocTest, AddPosKeepsTheFirstPosition) {
  JV node;
  JVDoc::addPos(&node, 3, 4);
  JVDoc::addPos(&node, 7, 8);
  EXPECT_EQ(node.pos(), (Pos{3, 4}));
  JV half;
  // A line of -1 leaves the position unset, so the next addPos replaces it. A fully set position,
  // as on node, is kept against later calls.
  JVDoc::addPos(&half, -1, 5);
  JVDoc::addPos(&half, 5, 6);
  EXPECT_EQ(half.pos(), (Pos{5, 6}));
}

TEST(JVDocTest, KeyOrders) {
  JVDoc doc;
  JV node(JV::Object);
  doc.addProp(&node, "b");
  doc.addProp(&node, "a");
  // addProp appends without checking for repeats, so b appears twice.
  doc.addProp(&node, "b");
  EXPECT_EQ(doc.propOrder(&node), (std::vector<std::string>{"b", "a", "b"}));
  doc.clearPropOrder(&node);
  EXPECT_TRUE(doc.propOrder(&node).empty());
}

std::string compactJson(JVDoc const& doc) {
  JSONWriter writer;
  writer.setIndentSize(0);
  writer.write(doc);
  return writer.output();
}

// Objects read from text record their order in their own members, JSON and YAML alike: the view
// walks the members themselves, for small and large objects.
TEST(JVDocTest, ReadObjectsRecordTheirOrderInTheirMembers) {
  std::string large = "{";
  // Keys run from k30 down to k1, against byte order, with a nested object a last, so source and
  // byte order differ at both levels.
  for (int i = 30; i > 0; --i) large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  large += R"("a":{"y":1,"x":2}})";
  std::istringstream yamlText("b: 1\na:\n  y: 1\n  x: 2\n");
  for (auto const& doc : {readJsonText(large), readYamlStream(yamlText)}) {
    JV const* root = doc->root();
    KeyOrder const order = doc->propOrder(root);
    // The order view must report the same source entries as the object itself, and as many keys.
    EXPECT_EQ(order.sourceEntries(), root->objectValue().sourceEntries());
    EXPECT_EQ(order.size(), root->objectValue().size());
    EXPECT_EQ(order.back(), "a");
    EXPECT_EQ(doc->propOrder(root->property("a")), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(root->objectValue().begin()->first, "a");  // iteration stays in byte order
  }
  // The compact rewrite reproduces the input byte for byte, since that input was compact and the
  // writer keeps source order.
  EXPECT_EQ(compactJson(*readJsonText(large)), large);
}

// Changes after the read keep the recorded keys first, in their recorded places, and the others
// after them in byte order.
TEST(JVDocTest, ChangedObjectsKeepTheRecordedOrder) {
  struct Case {
    char const* name;
    std::function<void(JVDoc&, JV*)> change;
    char const* written;
    std::vector<std::string> order;
  };
  // Removed keys leave the output but stay in the recorded order. Added keys follow the recorded
  // ones in byte order, so 0 precedes z. A key added to the order twice is written once.
  std::vector<Case> const cases = {
      {"added keys",
       [](JVDoc&, JV* o) { o->setNullProperty("z"), o->setNullProperty("0"); },
       R"({"b":1,"a":2,"c":3,"0":null,"z":null})",
       {"b", "a", "c"}},
      {"replaced value",
       [](JVDoc&, JV* o) { o->setIntProperty("a", 7); },
       R"({"b":1,"a":7,"c":3})",
       {"b", "a", "c"}},
      {"removed and added again",
       [](JVDoc&, JV* o) {
         o->removeProperty("a");
         o->setNullProperty("0");
         // Adding a back after its removal returns it to its recorded place, ahead of the new 0.
         o->setIntProperty("a", 9);
       },
       R"({"b":1,"a":9,"c":3,"0":null})",
       {"b", "a", "c"}},
      {"removed",
       [](JVDoc&, JV* o) { o->removeProperty("b"); },
       R"({"a":2,"c":3})",
       {"b", "a", "c"}},
      {"cleared and refilled",
       [](JVDoc&, JV* o) {
         o->clear();
         o->setNullProperty("x");
         o->setNullProperty("c");
         // After clear, b and c go back to their recorded places, and x, never recorded, follows
         // them.
         o->setNullProperty("b");
       },
       R"({"b":null,"c":null,"x":null})",
       {"b", "a", "c"}},
      {"key added to the order",
       [](JVDoc& d, JV* o) { d.addProp(o, "c"); },
       R"({"b":1,"a":2,"c":3})",
       {"b", "a", "c", "c"}},
      {"order set",
       [](JVDoc& d, JV* o) {
         // A set order replaces the recorded one; a, not listed, is written after c and b.
         d.setPropOrder(o, {"c", "b"});
       },
       R"({"c":3,"b":1,"a":2})",
       {"c", "b"}},
      {"own order set again",
       [](JVDoc& d, JV* o) {
         d.setPropOrder(o, {"c"});
         d.setPropOrder(o, {"b", "a", "c"});
       },
       R"({"b":1,"a":2,"c":3})",
       {"b", "a", "c"}},
      {"order cleared", [](JVDoc& d, JV* o) { d.clearPropOrder(o); }, R"({"a":2,"b":1,"c":3})", {}},
      {"all orders cleared",
       [](JVDoc& d, JV*) { d.clearPropOrder(); },
       R"({"a":2,"b":1,"c":3})",
       {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh read, so one case's changes do not reach the next.
    auto doc = readJsonText(R"({"b":1,"a":2,"c":3})");
    c.change(*doc, doc->root());
    EXPECT_EQ(compactJson(*doc), c.written);
    EXPECT_EQ(doc->propOrder(doc->root()), c.order);
  }
}

TEST(JVDocTest, SetRootVariants) {
  JVDoc doc;
  doc.setRoot(JV::Type::String);
  EXPECT_EQ(doc.root()->stringValue(), "");
  doc.setRoot(JV::Type::Number);
  EXPECT_EQ(doc.root()->numberValue().compare(0L), 0);
  JV* current = doc.root();
  std::unique_ptr<JV> replacement(new JV(true));
  // Setting a root from a unique_ptr swaps: the caller's pointer receives the previous root, or
  // null when there was none.
  doc.setRoot(std::move(replacement));
  EXPECT_EQ(replacement.get(), current);
  EXPECT_TRUE(doc.root()->booleanValue());
  JVDoc empty;
  std::unique_ptr<JV> other(new JV());
  empty.setRoot(std::move(other));
  EXPECT_EQ(other, nullptr);
}

// Key orders travel with their objects, so the moved document still answers for `a`.
TEST(JVDocTest, MovedFromDocumentIsEmpty) {
  auto doc = readJsonText(R"({"a": {"b": 1}})");
  JV const* a = doc->root()->property("a");
  // Moving leaves the source document without a root, and the new one keeps both the nodes and
  // their key orders.
  JVDoc moved(std::move(*doc));
  EXPECT_EQ(doc->root(), nullptr);
  EXPECT_EQ(doc->findNode(std::string("")), nullptr);
  EXPECT_EQ(moved.findNode(std::string("/a")), a);
  EXPECT_EQ(moved.propOrder(a), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace corvane::jv
