/*
 * Tests JVPointer, which splits "/"-separated text into tokens, with "~1" standing for "/" and
 * "~0" for "~", and rebuilds the text from them. It also covers parent and child building,
 * comparison, stream input and output, and the helpers jpointerMake, split and jpointerMatch.
 * errorOf returns the JVPointerError text, or "no error" when nothing is thrown.
 */
#include "corvane/jv/pointer.h"

#include <sstream>

#include <gtest/gtest.h>

namespace corvane::jv {
namespace {

template <typename F>
std::string errorOf(F&& f) {
  try {
    f();
  } catch (JVPointerError const& error) {
    return error.what();
  }
  return "no error";
}

TEST(JVPointerTest, TextRoundTrip) {
  JVPointer pointer("/a~1b/~0c");
  EXPECT_EQ(pointer.tokens(), (std::vector<std::string>{"a/b", "~c"}));
  EXPECT_EQ(pointer.string(), "/a~1b/~0c");
  // "/" is one empty token, not the root, and "//" is two empty tokens.
  EXPECT_EQ(JVPointer("/").tokens(), (std::vector<std::string>{""}));
  EXPECT_EQ(JVPointer("//").tokens().size(), 2u);
  EXPECT_EQ(JVPointer("/a/").tokens(), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(JVPointer("/").string(), "/");
}

TEST(JVPointerTest, InvalidTexts) {
  JVPointer pointer;
  // Text that does not start with a slash gets a message quoting it; the escape faults below get a
  // generic one.
  EXPECT_EQ(errorOf([&] { pointer.assign("a/b"); }), "a/b does not represent a valid JSON pointer");
  // A "~" followed by anything but 0 or 1, or ending the text, is invalid.
  EXPECT_EQ(errorOf([&] { pointer.assign("/a~2"); }), "Invalid JSON pointer");
  EXPECT_EQ(errorOf([&] { pointer.assign("/a~"); }), "Invalid JSON pointer");
  EXPECT_EQ(errorOf([&] { pointer.assign("/ok/a~"); }), "Invalid JSON pointer");
  // A failed assign keeps the tokens parsed before the bad one: "/ok/a~" leaves {"ok"}.
  EXPECT_EQ(pointer.tokens(), (std::vector<std::string>{"ok"}));
  EXPECT_EQ(errorOf([] { JVPointer().parent(); }), "JSON pointer has no parent");
}

TEST(JVPointerTest, BuildingPointers) {
  EXPECT_EQ(JVPointer("/a/b").parent().string(), "/a");
  EXPECT_TRUE(JVPointer("/a").parent().empty());
  // concat extends the last token without adding a slash; on an empty pointer it starts a new
  // token.
  EXPECT_EQ(JVPointer("/a").concat("x").string(), "/ax");
  EXPECT_EQ(JVPointer().concat("x").string(), "/x");
  EXPECT_EQ(JVPointer("/a").append("x").string(), "/a/x");
  // append escapes a slash in the new token as "~1".
  EXPECT_EQ(JVPointer().append("a/b").string(), "/a~1b");
  EXPECT_EQ(JVPointer().append(std::vector<std::string>{"a", "b"}).string(), "/a/b");
}

TEST(JVPointerTest, Compare) {
  EXPECT_LT(JVPointer("/a").compare(JVPointer("/a/b")), 0);
  EXPECT_LT(JVPointer("/a/b").compare(JVPointer("/b")), 0);
  // "/ab" sorts after "/a/b", and a pointer sorts before the pointers it is a prefix of.
  EXPECT_GT(JVPointer("/ab").compare(JVPointer("/a/b")), 0);
  EXPECT_EQ(JVPointer("/a/b").compare(JVPointer("/a/b")), 0);
}

TEST(JVPointerTest, Streams) {
  std::istringstream blanks("   ");
  JVPointer pointer("/x");
  // Reading only blanks leaves the pointer empty rather than keeping its old "/x".
  blanks >> pointer;
  EXPECT_TRUE(pointer.empty());
  std::istringstream word("/a/b rest");
  // Extraction reads one whitespace-delimited word and leaves " rest" in the stream.
  word >> pointer;
  EXPECT_EQ(pointer.string(), "/a/b");
  std::ostringstream out;
  out << pointer;
  EXPECT_EQ(out.str(), "/a/b");
}

TEST(JVPointerTest, MakeAndSplit) {
  std::string out;
  // The second argument is escaped and appended as one token, and numbers are written as decimal
  // indices.
  jpointerMake(out, "/paths", "/pets");
  EXPECT_EQ(out, "/paths/~1pets");
  jpointerMake(out, "/tags", 3UL);
  EXPECT_EQ(out, "/tags/3");
  jpointerMake(out, "", "a");
  EXPECT_EQ(out, "/a");
  EXPECT_EQ(split("a,b", ','), (std::vector<std::string>{"a", "b"}));
  // split keeps empty fields, so empty input gives one empty field.
  EXPECT_EQ(split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
  EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
}

TEST(JVPointerTest, Match) {
  struct Case {
    char const* pointer;
    char const* pattern;
    bool matches;
  };
  for (Case const& c : {
           // "*" matches exactly one token, even an empty one, and "{get,put}" matches any listed
           // alternative, with "{}" matching only an empty token.
           Case{"/tags/0", "/tags/*", true},
           Case{"/tags", "/tags/*", false},
           Case{"/tags/0/name", "/tags/*", false},
           Case{"/paths/~1pets/get", "/paths/*/{get,put}", true},
           Case{"/paths/~1pets/put", "/paths/*/{get,put}", true},
           Case{"/paths/~1pets/post", "/paths/*/{get,put}", false},
           Case{"/a/", "/a/{}", true},
           Case{"/a/", "/a/*", true},
       }) {
    SCOPED_TRACE(std::string(c.pointer) + " ~ " + c.pattern);
    EXPECT_EQ(jpointerMatch(c.pointer, c.pattern), c.matches);
  }
}

}  // namespace
}  // namespace corvane::jv
