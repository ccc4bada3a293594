/*
 * Tests the YAML reader: how scalars resolve to types, mapping keys and their order, source
 * positions and nearestPos, multi-document streams, and aliases as copies with limits on expansion
 * and depth. It also checks error texts, which carry a line:column place and a cause, and which of
 * several faults is reported first. yaml feeds text through readYamlStream; yamlError returns the
 * runtime_error text, or "accepted" when reading succeeds.
 */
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
  // Only lowercase null, true and false, and decimal numbers with an optional sign, leading zeros
  // and exponent, resolve; hex, underscores, a leading dot, "~", "yes", capitalised literals and
  // ".inf" stay strings, as do quoted and block scalars.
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
  // A key that looks like a number stays a string key, an empty quoted key is allowed, and a key
  // with no value gets an empty string, not null.
  auto doc = yaml("200: a\n\"\": b\nempty:\nk: 2\n");
  JV const* root = doc->root();
  EXPECT_EQ(root->property("200")->stringValue(), "a");
  EXPECT_EQ(root->property("")->stringValue(), "b");
  EXPECT_EQ(root->property("empty")->stringValue(), "");
  EXPECT_EQ(root->property("k")->numberValue().compare(2L), 0);
  // propOrder returns the keys in source order.
  EXPECT_EQ(doc->propOrder(root), (std::vector<std::string>{"200", "", "empty", "k"}));
}

// Lines and columns count from 1, as in JSON.
TEST(YAMLReaderTest, PositionsOfCollectionsOnly) {
  auto doc = yaml("a:\n  b: [1, 2]\n  c:\n    - x\n");
  JV const* root = doc->root();
  // A mapping's position is that of its first key, a flow sequence's is its '[', and a block
  // sequence's is its first '-'; scalars get none.
  EXPECT_EQ(root->pos(), (Pos{1, 1}));
  EXPECT_EQ(root->property("a")->pos(), (Pos{2, 3}));
  EXPECT_EQ(root->property("a")->property("b")->pos(), (Pos{2, 6}));
  EXPECT_EQ(root->property("a")->property("c")->pos(), (Pos{4, 5}));
  EXPECT_EQ(root->property("a")->property("b")->arrayValue()[0]->pos(), Pos::invalid());
  EXPECT_EQ(root->property("a")->property("c")->pointer(), "/a/c");
}

// Issues about a scalar are placed at the collection holding it.
TEST(YAMLReaderTest, AScalarTakesTheNearestPositionOfItsContainers) {
  auto doc = yaml("d: 1\na:\n  b: [1, 2]\n  c:\n    - x\n");
  JV const* root = doc->root();
  JV const* a = root->property("a");
  // nearestPos climbs to the closest ancestor that has a position: "d" takes the root's 1:1, and
  // list items take their sequence's place.
  EXPECT_EQ(root->property("d")->nearestPos(), (Pos{1, 1}));
  EXPECT_EQ(a->property("b")->arrayValue()[1]->nearestPos(), (Pos{3, 6}));
  EXPECT_EQ(a->property("c")->arrayValue()[0]->nearestPos(), (Pos{5, 5}));
  EXPECT_EQ(a->nearestPos(), a->pos());
  // A node with no positioned ancestor gets the invalid position.
  EXPECT_EQ(JV("built").nearestPos(), Pos::invalid());
}

TEST(YAMLReaderTest, DocumentsInAStream) {
  // With several documents in the stream, the result holds only the last one: one member, "b".
  EXPECT_EQ(yaml("a: 1\n---\nb: 2\n")->root()->size(), 1u);
  EXPECT_TRUE(yaml("a: 1\n---\nb: 2\n")->root()->hasProperty("b"));
  // Empty input or a comment alone returns nullptr, not a null node.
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
  // An alias yields an equal but separate node, for collections, scalars in flow sequences and,
  // below, keys.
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
  // Levels b to i each list ten aliases of the level before, so every level multiplies the
  // expansion by ten.
  for (char level = 'b'; level <= 'i'; ++level) {
    std::string const previous(1, static_cast<char>(level - 1));
    bomb += std::string(1, level) + ": &" + level + " [";
    for (int i = 0; i < 10; ++i) bomb += (i != 0 ? ", *" : "*") + previous;
    bomb += "]\n";
  }
  // The reported place 6:36 is the eighth alias on the sixth line, so reading stops well before
  // the deepest levels.
  EXPECT_EQ(yamlError(bomb),
            "Failed to parse YAML: 6:36: aliases expand to more than 1000000 nodes");
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // Complex keys, unknown anchors, nesting beyond 1000 levels, syntax errors and invalid
           // UTF-8 are all refused with a place.
           Case{"? [a, b]\n: c\n", "1:3: a mapping or sequence as a key is not supported"},
           Case{"? {a: b}\n: c\n", "1:3: a mapping or sequence as a key is not supported"},
           Case{"a: *missing\n", "1:4: unknown anchor 'missing'"},
           Case{std::string(1001, '[') + std::string(1001, ']'),
                "1:1001: nesting deeper than 1000 levels"},
           Case{"a: [1, 2\n",
                "2:1: did not find expected ',' or ']' while parsing a flow sequence"},
           Case{"a: b: c\n", "1:5: mapping values are not allowed in this context"},
           Case{"\"\xFF\"", "1:2: invalid leading UTF-8 octet (0xFF)"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(yamlError(c.text), "Failed to parse YAML: " + c.expected);
  }
  // Exactly 1000 levels are accepted, so the limit is inclusive.
  EXPECT_NE(yaml(std::string(1000, '[') + std::string(1000, ']')), nullptr);
}

TEST(YAMLReaderTest, AliasCopiesAreBoundedByDepth) {
  // The anchored value is 900 levels deep and the alias sits under 201 brackets at column 205, so
  // the copy would pass 1000 levels; the copy's depth counts from where the alias sits.
  std::string nested = "a: &a " + std::string(900, '[') + std::string(900, ']') + "\nb: [";
  nested += std::string(200, '[') + "*a" + std::string(200, ']') + "]\n";
  EXPECT_EQ(yamlError(nested), "Failed to parse YAML: 2:205: nesting deeper than 1000 levels");
}

TEST(YAMLReaderTest, ErrorsNameTheSourcePlaceAndCause) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // Lone surrogate escapes and code points above 0x10FFFF are refused, as are surrogate
           // bytes, overlong or out-of-range UTF-8, and numbers that overflow or underflow a
           // double. Duplicate keys are found even through an alias or after escapes, and the
           // repeated key is shown with control characters escaped.
           Case{"a: 1\nb: [1,\n  2\nc: 3\n",
                "4:2: did not find expected ',' or ']' while parsing a flow sequence"},
           Case{"a:\n  b: 'x\n",
                "3:1: found unexpected end of stream while scanning a quoted scalar"},
           Case{"a: \"\\ud800\"\n",
                "1:7: found invalid Unicode character escape code while parsing a quoted scalar"},
           Case{"a: \"\\U00110000\"\n",
                "1:7: found invalid Unicode character escape code while parsing a quoted scalar"},
           Case{"a: x\xED\xA0\x80\n", "1:5: invalid Unicode character (0xD800)"},
           Case{"a: x\xC0\xAF\n", "1:5: invalid length of a UTF-8 sequence"},
           Case{"a: x\xF5\x80\x80\x80\n", "1:5: invalid Unicode character (0x140000)"},
           Case{"a:\n  b: x\n  c: 1e999999999\n", "3:6: number out of range: 1e999999999"},
           Case{"- -1e-999999999\n", "1:3: number out of range: -1e-999999999"},
           Case{"title: a\ninfo:\n  x: 1\ntitle: b\n", "4:1: Duplicate key 'title'"},
           Case{"a: {k: 1, k: 2}\n", "1:11: Duplicate key 'k'"},
           Case{"a: &n k\nb: {k: 1, *n : 2}\n", "2:11: Duplicate key 'k'"},
           Case{"a: {\"k\\ex\": 1, \"k\\ex\": 2}\n", "1:16: Duplicate key 'k\\u001Bx'"},
       }) {
    SCOPED_TRACE(c.text);
    // Without a name, the message gives only line:column.
    EXPECT_EQ(yamlError(c.text), "Failed to parse YAML: " + c.expected);
    try {
      // With a file name, the name is placed before line:column.
      readYamlText(c.text, "api.yaml");
      ADD_FAILURE() << "accepted";
    } catch (std::runtime_error const& error) {
      EXPECT_EQ(std::string(error.what()), "Failed to parse YAML: api.yaml:" + c.expected);
    }
  }
  // Quoted, such texts are strings; equal keys in different mappings are different keys.
  auto doc = yaml("a: '1e999999999'\nb: {a: 1}\nc: {a: 2}\n");
  EXPECT_EQ(doc->root()->property("a")->stringValue(), "1e999999999");
}

// A key repeated once its value is read is the error, whatever fault comes later; a fault in the
// repeated key's own value comes first.
TEST(YAMLReaderTest, RepeatedKeyBeforeLaterFaults) {
  struct Case {
    std::string text;
    std::string expected;
  };
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "k" + std::to_string(i) + ": " + std::to_string(i) + "\n";
  for (Case const& c : {
           // Later faults lose to an earlier repeated key. Faults inside the repeated key's own
           // value (an out-of-range number, an unknown anchor, an unterminated quote) win over the
           // repetition. A repetition inside a nested mapping reached first is reported first,
           // e.g. 'c' at 4:3 before the later 'a'.
           Case{"a: 1\na: 2\nb: [1\n", "2:1: Duplicate key 'a'"},
           Case{"a: 1\na:\n  b: 1\n  b: 2\n", "2:1: Duplicate key 'a'"},
           Case{"a: 1\nb:\n  c: 1\n  c: 2\na: 3\n", "4:3: Duplicate key 'c'"},
           Case{"a: 1\na: 2\nb: *missing\n", "2:1: Duplicate key 'a'"},
           Case{"a: 1\na: x\n  c: {x: 1e999999999}\n", "2:1: Duplicate key 'a'"},
           Case{"x:\n  a: 1\n  a: 2\n  b: 1e999999999\n", "3:3: Duplicate key 'a'"},
           Case{"a: 1\na: 1e999999999\n", "2:4: number out of range: 1e999999999"},
           Case{"a: 1\na: *missing\n", "2:4: unknown anchor 'missing'"},
           Case{"a: 1\na: [1\n", "2:1: Duplicate key 'a'"},
           Case{"a: 1\na:\n", "2:1: Duplicate key 'a'"},
           Case{"a: 1\na: 'x\n",
                "3:1: found unexpected end of stream while scanning a quoted scalar"},
           Case{wide + "k7: x\nk40: [1\n", "41:1: Duplicate key 'k7'"},
           Case{"a: [{b: 1, b: 2}, {c: 1, c: 2}]\n", "1:12: Duplicate key 'b'"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(yamlError(c.text), "Failed to parse YAML: " + c.expected);
  }
}

}  // namespace
}  // namespace corvane::jv
