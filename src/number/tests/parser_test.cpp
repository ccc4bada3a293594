/*
 * Checks NumberParser's error codes and messages on rejected text, and the parts it records from
 * accepted text. parse(begin, end) on a default-constructed parser only sets error, while
 * constructing with the two pointers throws std::runtime_error with the matching message. On
 * success it keeps sign flags and begin/end pointers into the input for the integral, fraction and
 * exponent digits.
 */
#include "parser.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace number {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct RejectCase {
  char const* name;
  std::string_view text;
  std::int32_t error;
  char const* message;
};

// The code marks where parsing stopped, and one message can come with several codes. Code 3
// follows a sign, a point or an exponent sign, so "1.e5" fails at the e even though "1." alone
// passes. A bare "1e" gets code 5, but "1e+" is accepted. Leading blanks are not skipped.
constexpr RejectCase kRejectCases[] = {
    {"Empty", "", 1, "empty string"},
    {"LoneMinus", "-", 4, "Invalid number format - no integral digits found"},
    {"Letter", "x", 2, "Invalid number format - expected sign or digit"},
    {"LetterAfterSign", "-x", 3, "Invalid number format - expected digit"},
    {"LetterAfterDigits", "12x", 5, "Invalid number format"},
    {"LetterAfterFraction", "1.5x", 7, "Invalid number format - expected exponent sign"},
    {"LetterAfterPoint", "1.x", 3, "Invalid number format - expected digit"},
    {"PointBeforeExponent", "1.e5", 3, "Invalid number format - expected digit"},
    {"BareExponentMarker", "1e", 5, "Invalid number format"},
    {"LetterAfterExponentMarker", "1ex", 8,
     "Invalid number format - expected exponent sign or digit"},
    {"LetterAfterExponentSign", "1e-x", 3, "Invalid number format - expected digit"},
    {"TextAfterExponent", "1e5x", 9, "Invalid number format - expected end of string"},
    {"Blank", " 1", 2, "Invalid number format - expected sign or digit"},
    {"SecondPoint", "1.2.3", 7, "Invalid number format - expected exponent sign"},
};

class ParserRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParserRejects, WithCodeAndMessage) {
  RejectCase const& row = GetParam();
  char const* begin = row.text.data();
  char const* end = begin + row.text.size();
  NumberParser parser;
  parser.parse(begin, end);
  EXPECT_EQ(parser.error, row.error);
  EXPECT_THAT([&] { NumberParser(begin, end); },
              ThrowsMessage<std::runtime_error>(StrEq(row.message)));
}

INSTANTIATE_TEST_SUITE_P(Texts, ParserRejects, ::testing::ValuesIn(kRejectCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Parser, RecordsThePartsOfAFullNumber) {
  std::string const text = "+12.50e-3";
  // The spans point into text, and the exponent's sign is kept apart from its digits.
  NumberParser const parser(text.c_str());
  EXPECT_EQ(parser.error, 0);
  EXPECT_EQ(parser.negative, 0);
  EXPECT_EQ(std::string(parser.integralBegin, parser.integralEnd), "12");
  EXPECT_EQ(std::string(parser.fractionBegin, parser.fractionEnd), "50");
  EXPECT_EQ(parser.exponentNegative, 1);
  EXPECT_EQ(std::string(parser.exponentBegin, parser.exponentEnd), "3");
  // Counts the integral and fraction digits, 2 + 2, but not the exponent.
  EXPECT_EQ(parser.digitsCount(), 4u);
}

TEST(Parser, AcceptsWhatJsonDoesNot) {
  for (char const* text : {"007", "00.5", "1.", "1e+", "1e-", "+5", "-0"}) {
    SCOPED_TRACE(text);
    NumberParser parser;
    std::string_view const view(text);
    parser.parse(view.data(), view.data() + view.size());
    EXPECT_EQ(parser.error, 0);
  }
}

// A final point or a bare exponent sign is accepted but leaves its span null and its flag clear.
TEST(Parser, FinalPointAndBareExponentSignRecordNothing) {
  std::string const point = "1.";
  NumberParser const withPoint(point.c_str());
  EXPECT_EQ(withPoint.fractionBegin, nullptr);
  EXPECT_EQ(withPoint.digitsCount(), 1u);
  std::string const sign = "1e+";
  NumberParser const withSign(sign.c_str());
  EXPECT_EQ(withSign.exponentBegin, nullptr);
  EXPECT_EQ(withSign.exponentNegative, 0);
}

TEST(Parser, LeadingZerosCountAsDigits) {
  std::string const text = "-000123.4500e99";
  NumberParser const parser(text.c_str());
  EXPECT_EQ(parser.negative, 1);
  // Sign and exponent are not counted: 6 integral digits plus 4 fraction digits.
  EXPECT_EQ(parser.digitsCount(), 10u);  // 000123 and 4500
}

}  // namespace
}  // namespace number
