/*
 * Wraps the semver library to validate text, bump a parsed version in place, and bump text by
 * parsing and re-formatting it.
 */
#include "version_bump.h"

namespace corvane::openapi_diff {

bool isValidSemver(std::string const& text) { return semver::Version::isValid(text); }

void bumpVersion(semver::Version& version, VersionChange change) {
  semver::bump(version, static_cast<semver::Bump>(change));
}

std::string bumpVersion(std::string const& text, VersionChange change) {
  semver::Version version = semver::Version::fromString(text);
  bumpVersion(version, change);
  return version.toString();
}

std::string bumpVersionIfNeeded(std::string const& source, VersionChange change,
                                std::string const& dest) {
  semver::Version bumped = semver::Version::fromString(source);
  semver::Version const destVersion = semver::Version::fromString(dest);
  bumpVersion(bumped, change);
  // If the bump gives 1.3.0 and dest is 1.4.0, dest is returned unchanged; when the two are equal,
  // dest is returned as well.
  return bumped > destVersion ? bumped.toString() : dest;
}

}  // namespace corvane::openapi_diff
