/*
 * Covers parsing, printing, precedence and bumping: accepted texts must print back unchanged,
 * rejected ones must fail both isValid and fromString with the fixed message, a chain of versions
 * must order strictly, build metadata must not affect equality, and bumps must keep pre-release
 * and build parts and leave an overflowing version untouched.
 */
#include "corvane/semver/version.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane::semver {
namespace {

TEST(SemverParse, AcceptedTextsRoundTrip) {
  for (std::string text :
       {"0.0.0", "1.2.3", "2024.1.0", "1.2.3-alpha", "1.2.3-beta.2", "1.2.3-rc.10", "1.2.3+build.5",
        "1.2.3-rc.1+exp.sha-5114f85", "18446744073709551615.0.0"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Version::isValid(text));
    EXPECT_EQ(Version::fromString(text).toString(), text);
  }
}

TEST(SemverParse, PreReleaseNumberZeroIsNotPrinted) {
  EXPECT_EQ(Version::fromString("1.2.3-beta.0").toString(), "1.2.3-beta");
}

TEST(SemverParse, RejectedTexts) {
  for (std::string text :
       {"", "1.2", "1.2.3.4", "v1.2.3", "latest", "1.2.x", "1..3", "01.2.3", "1.2.3-",
        "1.2.3-gamma", "1.2.3-beta.", "1.2.3-beta2", "1.2.3+", "1.2.3+a..b", "1.2.3+a_b", " 1.2.3",
        "1.2.3 ", "-1.2.3", "18446744073709551616.0.0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Version::isValid(text));
    try {
      Version::fromString(text);
      ADD_FAILURE() << "accepted";
    } catch (std::invalid_argument const& e) {
      EXPECT_STREQ(e.what(), "semver::version::from_string invalid version.");
    }
  }
}

TEST(SemverCompare, PrecedenceOrder) {
  // Numbers compare as integers, not text: "1.10.0" follows "1.2.0" and "beta.11" follows
  // "beta.2".
  std::vector<std::string> const ascending = {
      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
      "1.0.0",       "1.0.1",         "1.2.0",      "1.10.0",       "2.0.0",         "2024.1.0"};
  // Only neighbours are compared, and each pair in both directions.
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    SCOPED_TRACE(ascending[i] + " < " + ascending[i + 1]);
    EXPECT_LT(Version::fromString(ascending[i]), Version::fromString(ascending[i + 1]));
    EXPECT_GT(Version::fromString(ascending[i + 1]), Version::fromString(ascending[i]));
  }
}

TEST(SemverCompare, BuildMetadataIgnored) {
  EXPECT_EQ(Version::fromString("1.2.3+a"), Version::fromString("1.2.3+b"));
  EXPECT_EQ(Version::fromString("1.2.3+a"), Version::fromString("1.2.3"));
}

TEST(SemverBump, EachKind) {
  struct Case {
    Bump kind;
    char const* expected;
  };
  for (auto const& c : {Case{Bump::none, "1.2.3-beta.2+b"}, Case{Bump::patch, "1.2.4-beta.2+b"},
                        Case{Bump::minor, "1.3.0-beta.2+b"}, Case{Bump::major, "2.0.0-beta.2+b"}}) {
    SCOPED_TRACE(c.expected);
    Version v = Version::fromString("1.2.3-beta.2+b");
    bump(v, c.kind);
    EXPECT_EQ(v.toString(), c.expected);
  }
}

TEST(SemverBump, BeyondEightBitsAndOverflow) {
  Version v = Version::fromString("1.2.255");
  bump(v, Bump::patch);
  EXPECT_EQ(v.toString(), "1.2.256");

  Version top = Version::fromString("18446744073709551615.0.0");
  try {
    bump(top, Bump::major);
    ADD_FAILURE() << "no overflow";
  } catch (std::overflow_error const& e) {
    EXPECT_STREQ(e.what(), "semver::version::bump version component overflow.");
  }
  // The failed bump left the version unchanged.
  EXPECT_EQ(top.toString(), "18446744073709551615.0.0");
}

}  // namespace
}  // namespace corvane::semver
