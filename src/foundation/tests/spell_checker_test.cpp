/*
 * Tests SpellChecker against the system en_US hunspell dictionary and a tiny fixture dictionary.
 * It covers checking and suggestions, load errors for missing files, behaviour before any load,
 * replacement on a second load, and moves. Tests that need the system files use the
 * SpellCheckerTest fixture, which skips when they are absent, while the load and move tests rely
 * only on the fixtures.
 */
#include "corvane/foundation/spell_checker.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/test_support/tree_paths.h"

namespace corvane {
namespace {

std::filesystem::path const systemDictionaries = "/usr/share/hunspell";
// The fixture folder is found from the compile definition CORVANE_FOUNDATION_TEST_DIR through
// sourcePath.
std::filesystem::path const fixtures =
    test_support::sourcePath(CORVANE_FOUNDATION_TEST_DIR) / "spelling";

std::string systemDic() { return (systemDictionaries / "en_US.dic").string(); }
std::string systemAff() { return (systemDictionaries / "en_US.aff").string(); }
std::string tinyDic() { return (fixtures / "tiny.dic").string(); }
std::string tinyAff() { return (fixtures / "tiny.aff").string(); }

class SpellCheckerTest : public testing::Test {
 protected:
  // The test is skipped rather than failed when either system file is missing, so machines without
  // the en_US dictionary still pass.
  void SetUp() override {
    if (!std::filesystem::exists(systemDic()) || !std::filesystem::exists(systemAff())) {
      GTEST_SKIP() << "no en_US dictionary in " << systemDictionaries;
    }
  }
};

// The load must throw a std::runtime_error whose message matches exactly; ADD_FAILURE marks the
// case as failed if it does not throw.
void expectLoadError(SpellChecker& checker, std::string const& dic, std::string const& aff,
                     std::string const& message) {
  try {
    checker.loadDictionaries(dic, aff);
    ADD_FAILURE() << "no exception";
  } catch (std::runtime_error const& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST_F(SpellCheckerTest, ChecksAndSuggestsWithTheEnglishDictionary) {
  SpellChecker checker;
  checker.loadDictionaries(systemDic(), systemAff());
  EXPECT_TRUE(checker.check("house"));
  EXPECT_TRUE(checker.check("houses"));  // through an affix rule
  EXPECT_FALSE(checker.check("hosue"));
  EXPECT_THAT(checker.suggest("hosue"), testing::Contains("house"));
}

// The dictionary file is checked before the affix file: with both missing only the .dic is named,
// and with a valid .dic the missing .aff is named.
TEST(SpellCheckerLoadTest, MissingFilesAreReportedDictionaryFirst) {
  SpellChecker checker;
  expectLoadError(checker, "/nonexistent/x.dic", "/nonexistent/x.aff",
                  "Dictionary file does not exist: /nonexistent/x.dic");
  expectLoadError(checker, tinyDic(), "/nonexistent/x.aff",
                  "Affix file does not exist: /nonexistent/x.aff");
}

TEST(SpellCheckerLoadTest, WithoutADictionaryNothingIsAcceptedOrSuggested) {
  SpellChecker checker;
  EXPECT_FALSE(checker.check("zorblat"));
  EXPECT_TRUE(checker.suggest("zorblat").empty());
}

// The tiny dictionary accepts its made-up words and rejects "house". Loading the system files
// replaces it rather than adding to it, so "zorblat" is then rejected. A failed load leaves the
// system dictionary in place.
TEST_F(SpellCheckerTest, SecondLoadReplacesTheDictionaryAndAFailedLoadKeepsIt) {
  SpellChecker checker;
  checker.loadDictionaries(tinyDic(), tinyAff());
  EXPECT_TRUE(checker.check("zorblat"));
  EXPECT_FALSE(checker.check("house"));
  EXPECT_THAT(checker.suggest("zorblet"), testing::ElementsAre("zorblat"));

  checker.loadDictionaries(systemDic(), systemAff());
  EXPECT_TRUE(checker.check("house"));
  EXPECT_FALSE(checker.check("zorblat"));

  expectLoadError(checker, "/nonexistent/x.dic", tinyAff(),
                  "Dictionary file does not exist: /nonexistent/x.dic");
  EXPECT_TRUE(checker.check("house"));
}

// Both the move-constructed and the move-assigned checker still accept words from the fixture
// dictionary.
TEST(SpellCheckerMoveTest, MovedCheckerKeepsItsDictionary) {
  SpellChecker checker;
  checker.loadDictionaries(tinyDic(), tinyAff());
  SpellChecker moved = std::move(checker);
  EXPECT_TRUE(moved.check("quenx"));
  SpellChecker assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(assigned.check("flumph"));
}

}  // namespace
}  // namespace corvane
