/*
 * Implements FakeData by turning each random choice into a uniform index into a fixed alphabet, so
 * every value is built from table lookups on one engine. Host names, e-mail addresses and URLs are
 * built from the label helper and the example domains. Dates offset the current system time by a
 * random number of seconds. base64 packs random bytes into 24-bit groups. Each call draws from the
 * engine in a fixed order, so one seed always repeats the same values, apart from dates, which
 * also follow the clock.
 */
#include "corvane/fake_data/fake_data.h"

#include <array>
#include <chrono>
#include <string_view>

#include <fmt/core.h>

namespace corvane::fake_data {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kLowerAlphanumerics = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The second-level domains reserved for documentation (RFC 2606).
constexpr std::array<std::string_view, 3> kExampleDomains = {"example.com", "example.org",
                                                             "example.net"};
// A year is counted as 365 days, so the date ranges ignore leap days; one year is 31,536,000
// seconds.
constexpr std::int64_t kSecondsPerYear = 365 * 24 * 3600;

}  // namespace

FakeData::FakeData() : engine_(std::random_device{}()) {}

FakeData::FakeData(std::uint32_t seed) : engine_(seed) {}

// Uniform over 0..count-1, so count must be at least 1.
std::size_t FakeData::index(std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
}

std::string FakeData::alpha(std::size_t length) {
  std::string text(length, ' ');
  for (char& c : text) c = kLetters[index(kLetters.size())];
  return text;
}

std::string FakeData::label(std::size_t minLength, std::size_t maxLength) {
  // The length is uniform over minLength..maxLength inclusive. For label(3, 8), index(6) gives
  // 0..5, so the label has 3 to 8 characters.
  std::size_t const length = minLength + index(maxLength - minLength + 1);
  std::string text(length, ' ');
  // A label starts with a letter, which keeps it a valid host-name label and e-mail local part.
  text[0] = kLowerAlphanumerics[index(26)];
  for (std::size_t i = 1; i < length; ++i) {
    text[i] = kLowerAlphanumerics[index(kLowerAlphanumerics.size())];
  }
  return text;
}

std::string FakeData::dateTimeAround(std::int64_t offsetLimitSeconds, bool future) {
  // The offset is at least one second, so a past or future moment is never now itself. With years
  // = 1 it is at most 31,536,000 seconds.
  std::int64_t const offset =
      std::uniform_int_distribution<std::int64_t>(1, offsetLimitSeconds)(engine_);
  auto const now =
      std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  auto const moment = now + std::chrono::seconds(future ? offset : -offset);
  // Flooring to days, rather than truncating, keeps moment - day non-negative, so hh_mm_ss
  // receives the time of day even for moments before 1970.
  auto const day = std::chrono::floor<std::chrono::days>(moment);
  std::chrono::year_month_day const date(day);
  std::chrono::hh_mm_ss const time(moment - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string FakeData::pastDateTime(int years) {
  return dateTimeAround(kSecondsPerYear * years, false);
}

std::string FakeData::futureDateTime(int years) {
  return dateTimeAround(kSecondsPerYear * years, true);
}

std::string FakeData::email() {
  std::string local = label(3, 8);
  // Half of the addresses get a second label after a dot, so there is at most one dot and never
  // one at either end of the local part.
  if (index(2) == 0) local += '.' + label(2, 6);
  return local + '@' + std::string(kExampleDomains[index(kExampleDomains.size())]);
}

std::string FakeData::hostName() {
  return label(3, 10) + '.' + std::string(kExampleDomains[index(kExampleDomains.size())]);
}

std::string FakeData::ipv4() { return fmt::format("192.168.{}.{}", index(256), index(256)); }

std::string FakeData::ipv6() {
  std::string text;
  // Eight groups of four digits plus seven colons make 39 characters.
  text.reserve(39);
  for (int group = 0; group < 8; ++group) {
    if (group > 0) text += ':';
    for (int digit = 0; digit < 4; ++digit) text += kHexDigits[index(16)];
  }
  return text;
}

std::string FakeData::url() { return "https://" + hostName(); }

std::string FakeData::uuid() {
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 32; ++i) {
    // Hyphens go before hex digits 8, 12, 16 and 20, which gives the 8-4-4-4-12 layout of 36
    // characters.
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    if (i == 12) {
      text += '4';  // the version
    } else if (i == 16) {
      // kHexDigits[8..11] are 8, 9, a and b, the only digits whose top two bits are 10.
      text += kHexDigits[8 + index(4)];  // the variant bits 10xx
    } else {
      text += kHexDigits[index(16)];
    }
  }
  return text;
}

std::string FakeData::base64(std::size_t byteCount) {
  std::string text;
  // Each started group of three bytes yields four characters, so 7 bytes give (7 + 2) / 3 * 4 =
  // 12.
  text.reserve((byteCount + 2) / 3 * 4);
  for (std::size_t done = 0; done < byteCount; done += 3) {
    std::size_t const chunk = std::min<std::size_t>(3, byteCount - done);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 3; ++i)
      bits = (bits << 8) | static_cast<std::uint32_t>(i < chunk ? index(256) : 0U);
    for (std::size_t i = 0; i < 4; ++i) {
      // A group of chunk bytes yields chunk + 1 characters, followed by '=' up to four. One byte
      // gives two characters and "==", and two bytes give three characters and "=".
      text += i <= chunk ? kBase64Alphabet[(bits >> (18 - 6 * i)) & 0x3F] : '=';
    }
  }
  return text;
}

FakeData& sharedFakeData() {
  // The function-local static is created on the first call, once even with several threads, and is
  // seeded from the random device.
  static FakeData instance;
  return instance;
}

}  // namespace corvane::fake_data
