/*
 * Parses, prints, compares and raises semantic versions of a restricted form. parse walks the text
 * once with a single position that each reader moves forward; any failure returns nullopt, so a
 * half-read position is never used. fromString and isValid both rest on parse, one throwing and
 * one answering. Comparison goes field by field, and bump raises one number and zeroes the lower
 * ones.
 */
#include "corvane/semver/version.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace corvane::semver {
namespace {

constexpr char kInvalidVersion[] = "semver::version::from_string invalid version.";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isIdentifierChar(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Reads a decimal number at `pos`; leading zeros are refused (as semantic versions require) and so
// are values that do not fit 64 bits.
std::optional<std::uint64_t> readNumber(std::string_view text, std::size_t& pos) {
  std::size_t const start = pos;
  std::uint64_t value = 0;
  while (pos < text.size() && isDigit(text[pos])) {
    auto const digit = static_cast<std::uint64_t>(text[pos] - '0');
    // value * 10 + digit fits exactly when value <= (max - digit) / 10; at max =
    // 18446744073709551615, value 1844674407370955161 takes digit 5 but not 6, whose bound is
    // 1844674407370955160.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++pos;
  }
  // No digit at all, as in "1..3" or "-1.2.3", fails.
  if (pos == start) return std::nullopt;
  // "0" alone is accepted; "01" is refused.
  if (pos - start > 1 && text[start] == '0') return std::nullopt;
  return value;
}

bool consume(std::string_view text, std::size_t& pos, std::string_view word) {
  // substr clamps at the end, so a word running past the text fails to match and pos stays put.
  if (text.substr(pos, word.size()) != word) return false;
  pos += word.size();
  return true;
}

std::optional<PreRelease> readPreReleaseKind(std::string_view text, std::size_t& pos) {
  if (consume(text, pos, "alpha")) return PreRelease::alpha;
  if (consume(text, pos, "beta")) return PreRelease::beta;
  if (consume(text, pos, "rc")) return PreRelease::rc;
  return std::nullopt;
}

// Build metadata: non-empty dot-separated identifiers of letters, digits and hyphens.
bool isValidBuild(std::string_view build) {
  if (build.empty()) return false;
  bool identifierEmpty = true;
  for (char c : build) {
    if (c == '.') {
      if (identifierEmpty) return false;
      identifierEmpty = true;
    } else if (isIdentifierChar(c)) {
      identifierEmpty = false;
    } else {
      return false;
    }
  }
  return !identifierEmpty;
}

std::optional<Version> parse(std::string_view text) {
  Version version;
  std::size_t pos = 0;
  auto major = readNumber(text, pos);
  // A dot must follow major and minor, so "1.2" fails at the missing second dot.
  if (!major || !consume(text, pos, ".")) return std::nullopt;
  auto minor = readNumber(text, pos);
  if (!minor || !consume(text, pos, ".")) return std::nullopt;
  auto patch = readNumber(text, pos);
  if (!patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  if (consume(text, pos, "-")) {
    auto kind = readPreReleaseKind(text, pos);
    // Only the three known words follow "-"; "1.2.3-" and "1.2.3-gamma" fail here.
    if (!kind) return std::nullopt;
    version.preRelease = *kind;
    if (consume(text, pos, ".")) {
      auto number = readNumber(text, pos);
      // A dot promises a number, so "1.2.3-beta." fails.
      if (!number) return std::nullopt;
      version.preReleaseNumber = *number;
    }
  }
  if (consume(text, pos, "+")) {
    std::string_view build = text.substr(pos);
    // Build metadata takes the whole remaining text, so pos jumps to the end.
    if (!isValidBuild(build)) return std::nullopt;
    version.build = std::string(build);
    pos = text.size();
  }
  if (pos != text.size()) return std::nullopt;
  return version;
}

std::string_view preReleaseWord(PreRelease kind) {
  switch (kind) {
    case PreRelease::alpha:
      return "alpha";
    case PreRelease::beta:
      return "beta";
    case PreRelease::rc:
      return "rc";
    case PreRelease::none:
      break;
  }
  // Reached only for none, which toString never passes.
  return {};
}

void increment(std::uint64_t& component) {
  // Throws before changing anything, so an overflowing bump leaves the version as it was.
  if (component == std::numeric_limits<std::uint64_t>::max()) {
    throw std::overflow_error("semver::version::bump version component overflow.");
  }
  ++component;
}

}  // namespace

Version Version::fromString(std::string_view text) {
  auto version = parse(text);
  if (!version) throw std::invalid_argument(kInvalidVersion);
  return *std::move(version);
}

bool Version::isValid(std::string_view text) noexcept { return parse(text).has_value(); }

std::string Version::toString() const {
  std::string out =
      std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
  if (preRelease != PreRelease::none) {
    out += '-';
    out += preReleaseWord(preRelease);
    // Printing skips a number of 0, so "1.2.3-beta.0" comes back as "1.2.3-beta"; both compare
    // equal since the number is 0 either way.
    if (preReleaseNumber != 0) out += '.' + std::to_string(preReleaseNumber);
  }
  if (!build.empty()) out += '+' + build;
  return out;
}

std::strong_ordering Version::operator<=>(Version const& other) const noexcept {
  if (auto c = major <=> other.major; c != 0) return c;
  if (auto c = minor <=> other.minor; c != 0) return c;
  if (auto c = patch <=> other.patch; c != 0) return c;
  // The enumerators' values order alpha < beta < rc < none, so a release outranks its
  // pre-releases.
  if (auto c = preRelease <=> other.preRelease; c != 0) return c;
  return preReleaseNumber <=> other.preReleaseNumber;
}

void bump(Version& version, Bump kind) {
  switch (kind) {
    case Bump::none:
      return;
    case Bump::patch:
      increment(version.patch);
      return;
    case Bump::minor:
      increment(version.minor);
      version.patch = 0;
      return;
    case Bump::major:
      // increment throws first, so minor and patch are zeroed only when the raise succeeded.
      increment(version.major);
      version.minor = 0;
      version.patch = 0;
      return;
  }
}

}  // namespace corvane::semver
