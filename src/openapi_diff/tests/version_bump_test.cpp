/*
 * Table-driven checks of the version helpers. Each case bumps a source version by a change kind
 * and expects the destination to be kept whenever it is already at least the bumped result.
 * Separate checks cover validation and the exception raised for unparsable input.
 */
#include "version_bump.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace corvane::openapi_diff {
namespace {

struct BumpCase {
  char const* source;
  VersionChange change;
  char const* dest;
  char const* expected;
};

TEST(VersionBump, BumpVersionIfNeeded) {
  for (auto const& c : {
           // Components compare as numbers, not as text: bumping 1.2.3 by patch gives 1.2.4, and
           // the destination 1.2.10 is kept although "1.2.10" sorts before "1.2.4" as a string. A
           // source prerelease tag is carried onto the bumped version.
           BumpCase{"1.2.3", VersionChange::patch, "1.2.3", "1.2.4"},
           BumpCase{"1.2.3", VersionChange::minor, "1.2.3", "1.3.0"},
           BumpCase{"1.2.3", VersionChange::major, "1.2.3", "2.0.0"},
           BumpCase{"1.2.3", VersionChange::patch, "1.2.10", "1.2.10"},
           BumpCase{"1.2.3", VersionChange::patch, "1.2.4+keep", "1.2.4+keep"},
           BumpCase{"1.2.3-beta.2", VersionChange::minor, "1.2.3", "1.3.0-beta.2"},
           BumpCase{"1.2.3-beta", VersionChange::minor, "1.3.0", "1.3.0"},
           BumpCase{"2.0.0", VersionChange::none, "1.0.0", "2.0.0"},
           BumpCase{"1.2.3", VersionChange::major, "3.0.0", "3.0.0"},
           BumpCase{"2024.1.255", VersionChange::patch, "2024.1.0", "2024.1.256"},
       }) {
    // Names the failing case, since the loop shares one test body.
    SCOPED_TRACE(std::string(c.source) + " -> " + c.dest);
    EXPECT_EQ(bumpVersionIfNeeded(c.source, c.change, c.dest), c.expected);
  }
}

TEST(VersionBump, InvalidVersionsAreRefused) {
  EXPECT_FALSE(isValidSemver("1.2"));
  EXPECT_TRUE(isValidSemver("1.2.3+build.5"));
  EXPECT_TRUE(isValidSemver("1.2.256"));
  for (auto [source, dest] : {std::pair{"latest", "1.0.0"}, std::pair{"1.0.0", "latest"}}) {
    SCOPED_TRACE(std::string(source) + " / " + dest);
    try {
      bumpVersionIfNeeded(source, VersionChange::major, dest);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "accepted";
    } catch (std::invalid_argument const& e) {
      EXPECT_STREQ(e.what(), "semver::version::from_string invalid version.");
    }
  }
  EXPECT_THROW(bumpVersion("1.2", VersionChange::patch), std::invalid_argument);
  // The prerelease tag survives a major bump, as it does in bumpVersionIfNeeded.
  EXPECT_EQ(bumpVersion("1.2.3-rc.1", VersionChange::major), "2.0.0-rc.1");
}

}  // namespace
}  // namespace corvane::openapi_diff
