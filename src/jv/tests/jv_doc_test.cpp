#include "corvane/jv/jv_doc.h"

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/pointer.h"

namespace corvane::jv {
namespace {

TEST(JVDocTest, NewDocumentFindsNothing) {
  JVDoc doc;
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
  EXPECT_EQ(doc->findNode(std::string("/a/b")), nullptr);
  EXPECT_EQ(root->property("~x")->pointer(), "/~0x");
  JV* second = root->property("list")->arrayValue()[1];
  EXPECT_EQ(second->pointer(), "/list/1");
  EXPECT_EQ(doc->findNode(std::string("/list/1/k")), second->property("k"));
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
  JVDoc::addPos(&half, -1, 5);
  JVDoc::addPos(&half, 5, 6);
  EXPECT_EQ(half.pos(), (Pos{5, 6}));
}

TEST(JVDocTest, KeyOrders) {
  JVDoc doc;
  JV node(JV::Object);
  doc.addProp(&node, "b");
  doc.addProp(&node, "a");
  doc.addProp(&node, "b");
  EXPECT_EQ(doc.propOrder(&node), (std::vector<std::string>{"b", "a", "b"}));
  doc.clearPropOrder(&node);
  EXPECT_TRUE(doc.propOrder(&node).empty());
}

TEST(JVDocTest, SetRootVariants) {
  JVDoc doc;
  doc.setRoot(JV::Type::String);
  EXPECT_EQ(doc.root()->stringValue(), "");
  doc.setRoot(JV::Type::Number);
  EXPECT_EQ(doc.root()->numberValue().compare(0L), 0);
  JV* current = doc.root();
  std::unique_ptr<JV> replacement(new JV(true));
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
  JVDoc moved(std::move(*doc));
  EXPECT_EQ(doc->root(), nullptr);
  EXPECT_EQ(doc->findNode(std::string("")), nullptr);
  EXPECT_EQ(moved.findNode(std::string("/a")), a);
  EXPECT_EQ(moved.propOrder(a), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace corvane::jv
