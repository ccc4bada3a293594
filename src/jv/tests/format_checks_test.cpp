/*
 * Tests the format validators by parsing a JSON text and handing its root node to one validator at
 * a time. A validator must refuse a value of the wrong JSON kind. Numeric formats must stay within
 * the range of their target type. For ASCII texts, each internationalized string format must agree
 * with its plain counterpart.
 */
#include "corvane/jv/format_checks.h"

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"

namespace corvane::jv {
namespace {

// The document returned by readJsonText lives until the end of the full expression, so the root
// pointer stays valid for the whole validator call.
bool check(bool (*validate)(JV const*), char const* json) {
  return validate(readJsonText(json)->root());
}

TEST(FormatChecksTest, KindsMustMatch) {
  EXPECT_FALSE(check(validateDate, "5"));
  EXPECT_FALSE(check(validateInt32, "\"5\""));
  EXPECT_FALSE(check(validateDouble, "\"1\""));
  EXPECT_TRUE(check(validateDate, "\"2024-02-29\""));
}

TEST(FormatChecksTest, NumericRanges) {
  struct Case {
    bool (*validate)(JV const*);
    char const* json;
    bool expected;
  };
  // Integer formats accept an integral value written with a fraction, such as 1.0, but not 1.5.
  // Float refuses magnitudes past the largest finite float in either sign but accepts a tiny value
  // such as 1e-50.
  for (Case const& c : {
           Case{validateInt32, "2147483647", true},
           Case{validateInt32, "2147483648", false},
           Case{validateInt32, "-2147483648", true},
           Case{validateInt32, "-2147483649", false},
           Case{validateInt32, "1.5", false},
           Case{validateInt32, "1.0", true},
           Case{validateInt64, "9223372036854775807", true},
           Case{validateInt64, "9223372036854775808", false},
           Case{validateInt64, "-9223372036854775808", true},
           Case{validateInt64, "-9223372036854775809", false},
           Case{validateFloat, "3.4028234663852886e38", true},
           Case{validateFloat, "3.5e38", false},
           Case{validateFloat, "-3.5e38", false},
           Case{validateFloat, "1e-50", true},
           Case{validateFloat, "7", true},
           Case{validateDouble, "1e400", true},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(check(c.validate, c.json), c.expected);
  }
}

TEST(FormatChecksTest, StringFormats) {
  EXPECT_FALSE(check(validatePassword, "\"\""));
  EXPECT_TRUE(check(validatePassword, "\"x\""));
  for (char const* text : {"\"example.com\"", "\"-bad-\"", "\"a..b\"", "\"\""}) {
    SCOPED_TRACE(text);
    // Every text here is ASCII, so each internationalized validator must give the same answer as
    // its ASCII counterpart, whatever that answer is.
    EXPECT_EQ(check(validateHostname, text), check(validateIdnHostname, text));
    EXPECT_EQ(check(validateUri, text), check(validateIri, text));
    EXPECT_EQ(check(validateUriReference, text), check(validateIriReference, text));
    EXPECT_EQ(check(validateEmail, text), check(validateIdnEmail, text));
  }
  EXPECT_TRUE(check(validateIPv4, "\"192.168.0.1\""));
  EXPECT_FALSE(check(validateIPv4, "\"192.168.0.256\""));
  EXPECT_TRUE(check(validateUUID, "\"123e4567-e89b-12d3-a456-426614174000\""));
  EXPECT_TRUE(check(validateJsonPointer, "\"/a/b\""));
}

}  // namespace
}  // namespace corvane::jv
