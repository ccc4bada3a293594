/*
 * Checks the Java naming helpers from the outside: how free text becomes variable names, package
 * segments and class names, how a taken name gets a numeric suffix, how qualified names split and
 * are validated, and how text becomes a Java string literal. The table tests feed one input per
 * row and stream that input into the failure message, so a failing row names itself. The rows pin
 * the edge results: keywords, leading digits, punctuation, non-ASCII bytes and the empty string.
 */
#include "corvane/code_morph_java/naming.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::code_morph::java {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Keywords are handled two ways in these rows: "Class" is lowered to "class" and then gets a "1",
// as do "new", "goto" and "const", while "boolean" and "abstract" get an "is" prefix with a
// capital.
TEST(JavaNaming, VariableNames) {
  struct Case {
    char const* name;
    char const* expected;
  };
  // In the rows after the marker, each character that cannot stand in an identifier becomes "_",
  // and a leading digit gets a "_" prefix. The two UTF-8 bytes of "é" give two underscores
  // ("caf__"), so the replacement is per byte. A lone "_" becomes "_1".
  for (auto const& [name, expected] : std::vector<Case>{{"pet_id", "petId"},
                                                        {"X-Rate-Limit", "xRateLimit"},
                                                        {"Class", "class1"},
                                                        {"boolean", "isBoolean"},
                                                        {"abstract", "isAbstract"},
                                                        {"new", "new1"},
                                                        {"goto", "goto1"},
                                                        {"const", "const1"},
                                                        {"", ""},
                                                        // Not identifiers after camel-casing.
                                                        {"+1", "_1"},
                                                        {"-1", "_1"},
                                                        {"a.b", "a_b"},
                                                        {"2fa", "_2fa"},
                                                        {"_", "_1"},
                                                        {"caf\xc3\xa9", "caf__"}}) {
    EXPECT_EQ(toVariableName(name), expected) << name;
  }
  // "class" passes here although toVariableName rewrites it, so this check looks at the characters
  // and not at keywords.
  EXPECT_TRUE(isValidVariableName("petId"));
  EXPECT_TRUE(isValidVariableName("class"));
  EXPECT_FALSE(isValidVariableName("pet-id"));
  EXPECT_FALSE(isValidVariableName(""));
}

// Keywords get a trailing "_" here, not the "1" of variable names, and "record" is left as it is
// because isKeyword rejects it. Unlike toVariableName, "é" gives a single "_" ("caf_"). Input with
// nothing usable, such as "---" or "", falls back to "_0".
TEST(JavaNaming, PackageSegmentsAreIdentifiersThatNoKeywordTakes) {
  struct Case {
    char const* name;
    char const* expected;
  };
  for (auto const& [name, expected] : std::vector<Case>{
           {"pets", "pets"},
           {"pet-store", "petStore"},
           {"1-Click Applications", "_1ClickApplications"},
           {"2FA", "_2FA"},
           {"issueCustomFieldConfiguration(apps)", "issueCustomFieldConfiguration_apps_"},
           {"reposOwnerRepoGitCommitsSha.DiffType", "reposOwnerRepoGitCommitsSha_DiffType"},
           {"admin.Actions", "admin_Actions"},
           {"(Apps)", "_Apps_"},
           {"class", "class_"},
           {"goto", "goto_"},
           {"true", "true_"},
           {"record", "record"},
           {"caf\xc3\xa9", "caf_"},
           {"---", "_0"},
           {"", "_0"}}) {
    EXPECT_EQ(toPackageSegment(name), expected) << name;
    // Each converted segment must be a valid package name on its own, so the output can be joined
    // into packages without a further check.
    EXPECT_TRUE(isValidPackageName(toPackageSegment(name))) << name;
  }
  EXPECT_TRUE(isKeyword("goto"));
  EXPECT_TRUE(isKeyword("null"));
  EXPECT_FALSE(isKeyword("record"));
}

// Words are joined in PascalCase, a leading digit gets a "_" prefix, and parentheses become "_"
// ("Foo (bar) RequestDTO" gives "Foo_bar_RequestDTO").
TEST(JavaNaming, ClassNamesAndUniqueNames) {
  EXPECT_EQ(toClassName("list pets ParamDTO"), "ListPetsParamDTO");
  EXPECT_EQ(toClassName("200 ResponseDTO"), "_200ResponseDTO");
  EXPECT_EQ(toClassName("Foo (bar) RequestDTO"), "Foo_bar_RequestDTO");
  std::set<std::string> taken{"a", "a2"};
  auto const isTaken = [&](std::string const& name) { return taken.contains(name); };
  EXPECT_EQ(uniqueName("b", isTaken), "b");
  // With "a" and "a2" taken, the result is "a3" although "a1" is free: the suffix counts up from
  // 2. A free name ("b") comes back unchanged.
  EXPECT_EQ(uniqueName("a", isTaken), "a3");
}

// A name splits at its last dot; with no dot the package is empty and the whole name is the class.
TEST(JavaNaming, QualifiedNames) {
  EXPECT_EQ(packageNameFromQName("com.example.Pet"), "com.example");
  EXPECT_EQ(classNameFromQName("com.example.Pet"), "Pet");
  EXPECT_EQ(packageNameFromQName("Pet"), "");
  EXPECT_EQ(classNameFromQName("Pet"), "Pet");
  for (char const* valid : {"com.example", "_internal.x1", "a"}) {
    EXPECT_TRUE(isValidPackageName(valid)) << valid;
  }
  // A package is refused for an upper-case first letter, an empty segment, a trailing dot, an
  // empty string or a hyphen.
  for (char const* invalid : {"Com.example", "com..example", "com.example.", "", "com.ex-ample"}) {
    EXPECT_FALSE(isValidPackageName(invalid)) << invalid;
  }
  for (char const* valid : {"Pet", "_Pet2"}) EXPECT_TRUE(isValidClassName(valid)) << valid;
  // A class name must start with an upper-case letter or "_"; a lower-case start, a leading digit
  // and a hyphen are refused.
  for (char const* invalid : {"pet", "2Pet", "", "Pe-t"}) {
    EXPECT_FALSE(isValidClassName(invalid)) << invalid;
  }
  // The validate functions throw std::invalid_argument and quote the rejected name in single
  // quotes.
  EXPECT_THAT([] { validatePackageName("com.Ex.a"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Invalid package name: 'com.Ex.a'")));
  EXPECT_THAT([] { validateClassName("pet"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Invalid class name: 'pet'")));
}

TEST(JavaNaming, StringLiteralsCompileToTheirText) {
  struct Case {
    char const* text;
    char const* expected;
  };
  for (auto const& [text, expected] :
       std::vector<Case>{{"/pets/{petId}", R"("/pets/{petId}")"},
                         {R"(^\d+$)", R"("^\\d+$")"},
                         {R"(say "hi")", R"("say \"hi\"")"},
                         // A \u in the text must not become a Unicode escape of the compiler.
                         {R"(\u000a)", R"("\\u000a")"},
                         {"a\nb\tc\x01", R"("a\nb\tc\001")"},
                         {"caf\xc3\xa9", R"("caf\u00e9")"},
                         {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},
                         {"bad\xff", R"("bad\ufffd")"}}) {
    EXPECT_EQ(toJavaStringLiteral(text), expected) << text;
  }
}

}  // namespace
}  // namespace corvane::code_morph::java
