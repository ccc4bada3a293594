/*
 * Builds random version-4 identifiers from one process-wide Mersenne Twister, seeded once from a
 * random device.
 */
#include "uuidgen.h"

#include <random>

namespace corvane::openapi_lint {

namespace {

std::mt19937& generator() {
  static std::random_device device("default");
  // Seeded on first use with a single 32-bit value from the device.
  static std::mt19937 engine(device());
  return engine;
}

}  // namespace

std::string generateUuidV4() {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::uniform_int_distribution<int> digit(0, 15);
  // The variant digit: the two top bits are 10.
  std::uniform_int_distribution<int> variant(8, 11);
  std::mt19937& engine = generator();
  auto const append = [&](std::string& text, int count) {
    for (int i = 0; i < count; ++i) text += kHexDigits[digit(engine)];
  };
  std::string uuid;
  // 32 hex digits and 4 hyphens.
  uuid.reserve(36);
  append(uuid, 8);
  uuid += '-';
  append(uuid, 4);
  // The version digit 4 is fixed here; the variant digit below is drawn from 8 to 11, that is 8,
  // 9, a or b.
  uuid += "-4";
  append(uuid, 3);
  uuid += '-';
  uuid += kHexDigits[variant(engine)];
  append(uuid, 3);
  uuid += '-';
  append(uuid, 12);
  return uuid;
}

}  // namespace corvane::openapi_lint
