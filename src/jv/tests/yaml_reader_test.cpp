#include "corvane/jv/yaml_reader.h"

#include <sstream>

#include <gtest/gtest.h>

namespace corvane::jv {
namespace {

std::unique_ptr<JVDoc> yaml(std::string const& text) {
  std::istringstream input(text);
  return readYamlStream(input);
}

std::string yamlError(std::string const& text) {
  try {
    yaml(text);
  } catch (std::runtime_error const& error) {
    return error.what();
  }
  return "accepted";
}

TEST(YAMLReaderTest, ScalarResolution) {
  struct Case {
    char const* text;
    JV::Type type;
  };
  for (Case const& c : {
           Case{"42", JV::Type::Number},       Case{"-1.5", JV::Type::Number},
           Case{"1e3", JV::Type::Number},      Case{"007", JV::Type::Number},
           Case{"+7", JV::Type::Number},       Case{"0x1F", JV::Type::String},
           Case{"1_000", JV::Type::String},    Case{"12abc", JV::Type::String},
           Case{".5", JV::Type::String},       Case{"1.2.3", JV::Type::String},
           Case{"~", JV::Type::String},        Case{"yes", JV::Type::String},
           Case{"Null", JV::Type::String},     Case{"TRUE", JV::Type::String},
           Case{".inf", JV::Type::String},     Case{"null", JV::Type::Null},
           Case{"true", JV::Type::Boolean},    Case{"false", JV::Type::Boolean},
           Case{"\"42\"", JV::Type::String},   Case{"'null'", JV::Type::String},
           Case{"!!str 42", JV::Type::Number}, Case{"|\n  true\n", JV::Type::String},
       }) {
    SCOPED_TRACE(c.text);
    auto doc = yaml(std::string("v: ") + c.text);
    EXPECT_EQ(doc->root()->property("v")->type(), c.type);
  }
}

TEST(YAMLReaderTest, MappingsAndKeys) {
  auto doc = yaml("200: a\n\"\": b\nempty:\nk: 1\nk: 2\n");
  JV const* root = doc->root();
  EXPECT_EQ(root->property("200")->stringValue(), "a");
  EXPECT_EQ(root->property("")->stringValue(), "b");
  EXPECT_EQ(root->property("empty")->stringValue(), "");
  EXPECT_EQ(root->property("k")->numberValue().compare(2L), 0);
  EXPECT_EQ(doc->propOrder(root), (std::vector<std::string>{"200", "", "empty", "k", "k"}));
}

TEST(YAMLReaderTest, PositionsOfCollectionsOnly) {
  auto doc = yaml("a:\n  b: [1, 2]\n  c:\n    - x\n");
  JV const* root = doc->root();
  EXPECT_EQ(root->pos(), (Pos{0, 0}));
  EXPECT_EQ(root->property("a")->pos(), (Pos{1, 2}));
  EXPECT_EQ(root->property("a")->property("b")->pos(), (Pos{1, 5}));
  EXPECT_EQ(root->property("a")->property("c")->pos(), (Pos{3, 4}));
  EXPECT_EQ(root->property("a")->property("b")->arrayValue()[0]->pos(), Pos::invalid());
  EXPECT_EQ(root->property("a")->property("c")->pointer(), "/a/c");
}

TEST(YAMLReaderTest, DocumentsInAStream) {
  EXPECT_EQ(yaml("a: 1\n---\nb: 2\n")->root()->size(), 1u);
  EXPECT_TRUE(yaml("a: 1\n---\nb: 2\n")->root()->hasProperty("b"));
  EXPECT_EQ(yaml(""), nullptr);
  EXPECT_EQ(yaml("# only a comment\n"), nullptr);
  auto scalar = yaml("hello\n");
  ASSERT_NE(scalar, nullptr);
  EXPECT_EQ(scalar->root()->stringValue(), "hello");
  EXPECT_EQ(yaml("42")->root()->numberValue().compare(42L), 0);
}

TEST(YAMLReaderTest, AliasesStandForCopies) {
  auto doc = yaml("base: &b {x: 1, y: [2]}\nother: *b\nlist: [&s v, *s]\nafter: 3\n");
  JV const* root = doc->root();
  EXPECT_TRUE(root->property("other")->equal(root->property("base")));
  EXPECT_NE(root->property("other"), root->property("base"));
  EXPECT_EQ(root->property("list")->size(), 2u);
  EXPECT_EQ(root->property("list")->arrayValue()[1]->stringValue(), "v");
  EXPECT_EQ(root->property("after")->numberValue().compare(3L), 0);
  auto keyed = yaml("a: &k name\n*k : value\n");
  EXPECT_EQ(keyed->root()->property("name")->stringValue(), "value");
}

TEST(YAMLReaderTest, RefusesHostileStructures) {
  // Nine levels of ten aliases each would expand to 10^9 nodes.
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char level = 'b'; level <= 'i'; ++level) {
    std::string const previous(1, static_cast<char>(level - 1));
    bomb += std::string(1, level) + ": &" + level + " [";
    for (int i = 0; i < 10; ++i) bomb += (i != 0 ? ", *" : "*") + previous;
    bomb += "]\n";
  }
  EXPECT_EQ(yamlError(bomb), "Failed to parse YAML");
  EXPECT_EQ(yamlError("? [a, b]\n: c\n"), "Failed to parse YAML");
  EXPECT_EQ(yamlError("? {a: b}\n: c\n"), "Failed to parse YAML");
  EXPECT_EQ(yamlError("a: *missing\n"), "Failed to parse YAML");
  EXPECT_EQ(yamlError(std::string(1001, '[') + std::string(1001, ']')), "Failed to parse YAML");
  EXPECT_NE(yaml(std::string(1000, '[') + std::string(1000, ']')), nullptr);
  EXPECT_EQ(yamlError("a: [1, 2\n"), "Failed to parse YAML");
  EXPECT_EQ(yamlError("a: b: c\n"), "Failed to parse YAML");
  EXPECT_EQ(yamlError("\"\xFF\""), "Failed to parse YAML");
}

TEST(YAMLReaderTest, AliasCopiesAreBoundedByDepth) {
  std::string nested = "a: &a " + std::string(900, '[') + std::string(900, ']') + "\nb: [";
  nested += std::string(200, '[') + "*a" + std::string(200, ']') + "]\n";
  EXPECT_EQ(yamlError(nested), "Failed to parse YAML");
}

}  // namespace
}  // namespace corvane::jv
