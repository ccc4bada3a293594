#pragma once

// The version arithmetic behind `diff --update-version`: the destination's version is raised to the
// smallest release that the changes found call for, counted from the source's version.

#include <cstdint>
#include <string>

#include "corvane/semver/version.h"

namespace corvane::openapi_diff {

enum class VersionChange : std::uint32_t { none = 0, patch = 1, minor = 2, major = 3 };

// True when the text is a version that semver::Version::fromString accepts; never throws.
bool isValidSemver(std::string const& text);

// Raises the version in place; the pre-release part is kept.
void bumpVersion(semver::Version& version, VersionChange change);
// Parses, raises and prints; throws std::invalid_argument for a text that is no version.
std::string bumpVersion(std::string const& text, VersionChange change);

// The source version raised by `change` when that ranks strictly above the destination version,
// else the destination text unchanged. The source is parsed (and refused) first.
std::string bumpVersionIfNeeded(std::string const& source, VersionChange change,
                                std::string const& dest);

}  // namespace corvane::openapi_diff
