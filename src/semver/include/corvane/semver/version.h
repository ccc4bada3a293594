#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::semver {

// Pre-release kinds rank below a release of the same numbers, in this order.
enum class PreRelease : std::uint8_t { alpha = 0, beta = 1, rc = 2, none = 3 };

// A semantic version: MAJOR.MINOR.PATCH[-(alpha|beta|rc)[.N]][+BUILD].
// Build metadata is kept for printing but never takes part in precedence.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  PreRelease preRelease = PreRelease::none;
  std::uint64_t preReleaseNumber = 0;
  std::string build;

  // Throws std::invalid_argument "semver::version::from_string invalid version." on any other text.
  static Version fromString(std::string_view text);
  // True when fromString accepts the text; never throws.
  static bool isValid(std::string_view text) noexcept;

  // The pre-release number is written only when it is not 0.
  std::string toString() const;

  // Precedence: numbers, then pre-release kind, then pre-release number; build metadata ignored.
  std::strong_ordering operator<=>(Version const& other) const noexcept;
  bool operator==(Version const& other) const noexcept { return (*this <=> other) == 0; }
};

enum class Bump : std::uint8_t { none = 0, patch = 1, minor = 2, major = 3 };

// Raises the version in place; the pre-release part and build metadata are kept.
// Throws std::overflow_error "semver::version::bump version component overflow." when a number is
// at its maximum.
void bump(Version& version, Bump kind);

}  // namespace corvane::semver
