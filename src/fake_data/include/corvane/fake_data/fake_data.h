#pragma once

// Plausible-looking values of common text shapes (letters, dates, addresses, host names, web
// addresses, identifiers) for sample data. Every host name lies under the reserved example domains
// and every IPv4 address in 192.168.0.0/16, so a sample never names a real machine.
//
// Draws only from its own Mersenne Twister, never from a caller's engine: whoever needs repeatable
// sequences elsewhere keeps them however many fake values are asked for in between. The engine is
// seeded from the system's random device unless `seed` fixes it (tests do).

#include <cstdint>
#include <random>
#include <string>

namespace corvane::fake_data {

class FakeData {
 public:
  // Seeded from std::random_device.
  FakeData();
  explicit FakeData(std::uint32_t seed);

  void seed(std::uint32_t seed) { engine_.seed(seed); }

  // `length` letters A-Z and a-z, mixed case.
  std::string alpha(std::size_t length);
  // "YYYY-MM-DDTHH:MM:SSZ" (UTC) within the given number of years before or after now.
  std::string pastDateTime(int years = 1);
  std::string futureDateTime(int years = 1);
  // A local part of lower-case letters, digits and at most one dot, "@" one of the example domains.
  std::string email();
  // One lower-case label, then a dot and one of example.com, example.org, example.net.
  std::string hostName();
  // 192.168.x.y with x and y in 0..255.
  std::string ipv4();
  // Eight groups of four lower-case hex digits, colon-separated.
  std::string ipv6();
  // "https://" followed by a host name.
  std::string url();
  // A random (version 4, variant 1) UUID in lower case.
  std::string uuid();
  // Standard base64 (with padding) of `byteCount` random bytes.
  std::string base64(std::size_t byteCount);

 private:
  std::size_t index(std::size_t count);
  std::string label(std::size_t minLength, std::size_t maxLength);
  std::string dateTimeAround(std::int64_t offsetLimitSeconds, bool future);

  std::mt19937 engine_;
};

// The process-wide instance the sample-value generator draws from.
FakeData& sharedFakeData();

}  // namespace corvane::fake_data
