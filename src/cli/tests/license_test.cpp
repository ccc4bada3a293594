/*
 * Checks unindent, which strips a given number of spaces after each line break, and the license
 * texts stored for the program and its third-party dependencies. Each stored text starts with a
 * line break and indents every line by eight spaces. The tests check that form, and check that
 * unindent with width 8 gives back a text holding an excerpt of the dependency's license, in the
 * order get3rdPartyDependencies lists them.
 */
#include "corvane/cli/commands/license.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cli/3rdparty_deps.h"
#include "corvane/cli/license_texts.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::cli {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// One unindent call: the input, the number of spaces to strip after each break, and the text
// expected back.
struct UnindentCase {
  char const* name;
  std::string text;
  std::size_t width;
  std::string expected;
};

// The indent goes only where a full width of spaces follows a break. A shallower run stays whole,
// a deeper one loses just width spaces (16 spaces with width 8 leave 8), and spaces before the
// first break are left alone.
UnindentCase const kUnindentCases[] = {
    {"ExactIndentIsRemoved", "\n        a\n        b", 8, "\na\nb"},
    {"DeeperIndentKeepsTheRest", "\n          a\n            b", 8, "\n  a\n    b"},
    {"ShallowerIndentStays", "\n      a\n        b", 8, "\n      a\nb"},
    {"EachBreakIsTreatedOnce", "\n                a", 8, "\n        a"},
    {"EmptyIndentedLines", "\n        \n        x\n", 8, "\n\nx\n"},
    {"NoLineBreak", "        a", 8, "        a"},
    {"FirstLineIsNotAfterABreak", "    a\n        b", 4, "    a\n    b"},
    {"ZeroWidthChangesNothing", "\n  a", 0, "\n  a"},
    {"TrailingBreak", "a\n", 8, "a\n"},
};

class UnindentTest : public ::testing::TestWithParam<UnindentCase> {};

TEST_P(UnindentTest, RemovesTheIndentAfterEachLineBreak) {
  EXPECT_EQ(unindent(GetParam().text, GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnindentTest, ::testing::ValuesIn(kUnindentCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Every stored text begins with a line break and indents each of its lines by eight spaces, so that
// unindent gives the published text back.
void expectStoredForm(char const* text) {
  std::string const stored = text;
  // An ASSERT in a void helper ends only this helper, so the calling test goes on to check the
  // remaining texts.
  ASSERT_THAT(stored, StartsWith("\n        "));
  std::istringstream lines(stored.substr(1));
  for (std::string line; std::getline(lines, line);) {
    EXPECT_THAT(line, StartsWith("        "));
  }
  // Rules out a line that unindent leaves as exactly eight spaces, which a blank line stored
  // deeper than the single indent would give.
  EXPECT_THAT(unindent(stored, 8), Not(HasSubstr("\n        \n")));
}

TEST(LicenseTexts, AreStoredIndentedAndComeFromTheInstalledPackages) {
  struct Expected {
    char const* library;
    char const* excerpt;
  };
  Expected const expected[] = {
      {"{fmt}", "Optional exception to the license"},
      {"GoogleTest", "Copyright 2008, Google Inc."},
      {"HunSpell", "MOZILLA PUBLIC LICENSE"},
      {"MD4C", "Copyright (c) 2016-2020 Martin Mit"},
      {"nlohmann-json", "Niels Lohmann"},
      {"PCRE2", "University of Cambridge"},
      {"uriparser", "Sebastian Pipping"},
      {"utfcpp", "Nemanja Trifunovic"},
      {"libyaml", "Kirill Simonov"},
      {"mimalloc", "Microsoft Corporation"},
  };
  auto const& dependencies = get3rdPartyDependencies();
  // Count and order must both match, because the table is compared with the list index by index.
  ASSERT_EQ(std::size(expected), dependencies.size());
  for (std::size_t i = 0; i < dependencies.size(); ++i) {
    SCOPED_TRACE(dependencies[i].name);
    EXPECT_STREQ(dependencies[i].name, expected[i].library);
    expectStoredForm(dependencies[i].licenseText);
    // licenseText2 may be null. When set, it continues the first text, and the excerpt search
    // below joins the two.
    if (dependencies[i].licenseText2 != nullptr) expectStoredForm(dependencies[i].licenseText2);
  }
  for (std::size_t i = 0; i < dependencies.size(); ++i) {
    std::string full = unindent(dependencies[i].licenseText, 8);
    if (dependencies[i].licenseText2 != nullptr) full += unindent(dependencies[i].licenseText2, 8);
    EXPECT_THAT(full, HasSubstr(expected[i].excerpt)) << dependencies[i].name;
  }
}

TEST(LicenseTexts, HunSpellLicenceIsSplitBeforeSectionFour) {
  std::string const first = unindent(licenseHunSpell1, 8);
  std::string const second = unindent(licenseHunSpell2, 8);
  EXPECT_THAT(first, HasSubstr("3. Distribution Obligations."));
  EXPECT_THAT(first, Not(HasSubstr("4. Inability to Comply")));
  EXPECT_THAT(second, StartsWith("\n4. Inability to Comply"));
  EXPECT_THAT(second, HasSubstr("EXHIBIT A"));
}

TEST(LicenseTexts, OurOwnLicenceIsTheRepositoryLicenseFile) {
  std::ifstream file(test_support::sourcePath("LICENSE"));
  ASSERT_TRUE(file) << "LICENSE not found";
  std::stringstream content;
  content << file.rdbuf();
  // The stored text carries one leading break that the file lacks, so a break is put before the
  // file's content.
  EXPECT_EQ(unindent(corvaneLicense, 8), "\n" + content.str());
}

}  // namespace
}  // namespace corvane::cli
