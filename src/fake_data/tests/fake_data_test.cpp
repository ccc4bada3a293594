/*
 * Checks FakeData's output shapes against the format validators that the JSON Schema checks use,
 * along with the domain, length, date-range and seeding rules the header states. Each shape case
 * pairs a draw with a validator and runs as its own parameterised test, named after the case.
 * Fixed seeds make every run draw the same values, except for dates, which follow the clock.
 */
#include "corvane/fake_data/fake_data.h"

#include <chrono>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/validators.h"

namespace corvane::fake_data {
namespace {

using ::testing::AnyOf;
using ::testing::EndsWith;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Each shape, drawn many times, passes the format validator the JSON Schema checks use.
struct ShapeCase {
  // Becomes the suffix of the parameterised test's name, so it may hold only letters, digits and
  // underscores.
  char const* name;
  std::function<std::string(FakeData&)> draw;
  std::function<bool(std::string_view)> isValid;
};

// The date and time halves cut the full text at fixed positions: the first 10 characters are
// YYYY-MM-DD, and from index 11 on comes HH:MM:SSZ.
ShapeCase const kShapeCases[] = {
    {"PastDateTime", [](FakeData& f) { return f.pastDateTime(); },
     [](std::string_view t) { return isValidDateTime(t); }},
    {"FutureDateTime", [](FakeData& f) { return f.futureDateTime(); },
     [](std::string_view t) { return isValidDateTime(t); }},
    {"DateHalf", [](FakeData& f) { return f.pastDateTime().substr(0, 10); },
     [](std::string_view t) { return isValidDate(t); }},
    {"TimeHalf", [](FakeData& f) { return f.futureDateTime().substr(11); },
     [](std::string_view t) { return isValidTime(t); }},
    {"Email", [](FakeData& f) { return f.email(); },
     [](std::string_view t) { return isValidEmail(t); }},
    {"HostName", [](FakeData& f) { return f.hostName(); },
     [](std::string_view t) { return isValidHostname(t); }},
    {"IPv4", [](FakeData& f) { return f.ipv4(); },
     [](std::string_view t) { return isValidIPv4(t) && t.starts_with("192.168."); }},
    {"IPv6", [](FakeData& f) { return f.ipv6(); },
     [](std::string_view t) { return isValidIPv6(t) && t.size() == 39; }},
    {"Url", [](FakeData& f) { return f.url(); },
     [](std::string_view t) { return isValidUri(t) && t.starts_with("https://"); }},
    {"Uuid", [](FakeData& f) { return f.uuid(); },
     [](std::string_view t) { return isValidUuid(t) && t[14] == '4'; }},
    {"Base64OfSevenBytes", [](FakeData& f) { return f.base64(7); },
     [](std::string_view t) { return isValidBase64(t) && t.size() == 12; }},
    {"Base64OfSixBytes", [](FakeData& f) { return f.base64(6); },
     [](std::string_view t) { return isValidBase64(t) && t.size() == 8; }},
};

// The extra conditions pin what the generator promises beyond what the validators allow. Index 14
// is the first digit of the third UUID group, the version. 39 is the full uncompressed IPv6
// length. Seven bytes need three groups of four characters, and six need exactly two, without
// padding.
class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, EveryDrawPassesItsFormatValidator) {
  // One fixed seed and 200 draws per case; ASSERT stops at the first bad value and prints it.
  FakeData fake(7);
  for (int i = 0; i < 200; ++i) {
    std::string const value = GetParam().draw(fake);
    ASSERT_TRUE(GetParam().isValid(value)) << value;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapeCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(FakeData, HostsAndAddressesStayUnderTheExampleDomains) {
  FakeData fake(3);
  for (int i = 0; i < 100; ++i) {
    // An e-mail ends with '@' and a domain, while a URL's host ends with a dot and a domain,
    // because a label always comes before the domain.
    EXPECT_THAT(fake.email(), AnyOf(EndsWith("@example.com"), EndsWith("@example.org"),
                                    EndsWith("@example.net")));
    EXPECT_THAT(fake.url(), AnyOf(EndsWith(".example.com"), EndsWith(".example.org"),
                                  EndsWith(".example.net")));
  }
}

TEST(FakeData, AlphaGivesExactlyTheLengthInLettersOfBothCases) {
  FakeData fake(11);
  // A zero length gives the empty string. With 400 letters, both cases are all but certain to
  // appear for the fixed seed.
  EXPECT_EQ(fake.alpha(0), "");
  std::string const letters = fake.alpha(400);
  ASSERT_EQ(letters.size(), 400U);
  EXPECT_THAT(letters, MatchesRegex("[A-Za-z]*"));
  EXPECT_NE(letters.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_NE(letters.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST(FakeData, DateTimesFallWithinAYearOnTheirSide) {
  FakeData fake(5);
  auto const now = std::chrono::system_clock::now();
  // Today's UTC date, in the generator's YYYY-MM-DD form, taken from the same system clock.
  std::string const today = [&] {
    std::chrono::year_month_day const date(std::chrono::floor<std::chrono::days>(now));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::string(text);
  }();
  for (int i = 0; i < 100; ++i) {
    // ISO texts of one width order like the moments they name.
    std::string const past = fake.pastDateTime();
    std::string const future = fake.futureDateTime();
    // Comparing only the date part lets a draw fall on today. The year checks bound the draws to
    // at most one calendar year on either side.
    EXPECT_LE(past.substr(0, 10), today);
    EXPECT_GE(future.substr(0, 10), today);
    EXPECT_GE(std::stoi(past.substr(0, 4)), std::stoi(today.substr(0, 4)) - 1);
    EXPECT_LE(std::stoi(future.substr(0, 4)), std::stoi(today.substr(0, 4)) + 1);
  }
}

TEST(FakeData, ASeedRepeatsTheSequenceAndDistinctSeedsDiffer) {
  FakeData first(42);
  FakeData second(42);
  FakeData other(43);
  std::string const a = first.alpha(20) + first.email() + first.uuid();
  EXPECT_EQ(a, second.alpha(20) + second.email() + second.uuid());
  EXPECT_NE(a, other.alpha(20) + other.email() + other.uuid());
  // Reseeding restarts the engine, so the same calls repeat the first sequence exactly.
  first.seed(42);
  EXPECT_EQ(first.alpha(20) + first.email() + first.uuid(), a);
}

}  // namespace
}  // namespace corvane::fake_data
