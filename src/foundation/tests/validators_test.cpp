/*
 * Table tests for the format validators in validators.h, covering calendar helpers, dates and
 * times, e-mail, host names, IP addresses, URIs and URI templates, encodings, languages, media
 * types, UUIDs, JSON pointers, durations, Base64 and regular expressions. Most checks take a
 * string_view and return bool. Each test passes the function and a list of Row values to
 * expectRows, which compares every answer and labels failures with the input. A death test covers
 * a precondition that ends the process, and a final test runs the validators on inputs of about
 * 200 KB to show they return.
 */
#include "corvane/foundation/validators.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// One input and whether the validator under test should accept it.
struct Row {
  std::string text;
  bool valid;
};

// Taking std::function lets plain functions and cast overloads be passed alike. The trace quotes
// the text, so leading or trailing spaces stay visible.
void expectRows(std::function<bool(std::string_view)> const& check, std::vector<Row> const& rows) {
  for (auto const& row : rows) {
    SCOPED_TRACE("text: \"" + row.text + "\"");
    EXPECT_EQ(check(row.text), row.valid);
  }
}

// The Gregorian rule applies: divisible by 4, except centuries not divisible by 400, so 2000 is a
// leap year and 1900 is not. February's length follows it.
TEST(ValidatorsTest, CalendarHelpers) {
  EXPECT_TRUE(isLeapYear(2024));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_FALSE(isLeapYear(2023));
  EXPECT_EQ(daysInMonth(2024, 2), 29u);
  EXPECT_EQ(daysInMonth(2023, 2), 28u);
  EXPECT_EQ(daysInMonth(2023, 4), 30u);
  EXPECT_EQ(daysInMonth(2023, 12), 31u);
}

TEST(ValidatorsDeathTest, DaysInMonthOutsideTheYearEndsTheProcess) {
  // Month 13 breaks a precondition of daysInMonth and the process must die. The matched output
  // must contain the source path of the validators file.
  EXPECT_DEATH((void)daysInMonth(2024, 13), "src/foundation/src/validators.cpp");
}

// A date is exactly YYYY-MM-DD, with a two-digit month and a day in range for that month and year.
// Year 0000 is allowed, and any extra text, even a time or a trailing space, is rejected.
TEST(ValidatorsTest, Dates) {
  expectRows(isValidDate, {
                              {"2024-02-29", true},
                              {"0000-01-31", true},
                              {"2023-02-29", false},
                              {"2024-13-01", false},
                              {"2024-00-01", false},
                              {"2024-01-00", false},
                              {"2024-04-31", false},
                              {"2024-1-01", false},
                              {"2024-01-01T00:00:00Z", false},
                              {"2024-01-01 ", false},
                              {"", false},
                          });
}

// 'T' or 't' separates date and time, 'Z' or 'z' is accepted, a fraction needs digits, and an
// offset is exactly +HH:MM or -HH:MM with an hour below 24. Second 60 passes only when the UTC
// time is 23:59:60 on a day that had a leap second: 2016-12-31 and 2015-06-30 did, 2017-12-31 did
// not, and 23:58:60Z never passes. In 1990-12-31T15:59:60-08:00, adding eight hours gives 23:59:60
// UTC.
TEST(ValidatorsTest, DateTimes) {
  // The cast selects the overload that takes only the text, since an overloaded name cannot be
  // converted to std::function without a target type.
  expectRows(static_cast<bool (*)(std::string_view)>(isValidDateTime),
             {
                 {"2024-01-01T00:00:00Z", true},
                 {"2024-01-01t00:00:00.5+01:30", true},
                 {"2024-01-01T23:59:59.123456789z", true},
                 {"2016-12-31T23:59:60Z", true},
                 {"1990-12-31T15:59:60-08:00", true},
                 {"2015-06-30T23:59:60Z", true},
                 {"1991-01-01T00:59:60+01:00", false},
                 {"2017-12-31T23:59:60Z", false},
                 {"2016-12-31T23:58:60Z", false},
                 {"2024-01-01T00:00:00", false},
                 {"2024-01-00T00:00:00Z", false},
                 {"2024-01-01T00:00:00.Z", false},
                 {"2024-01-01T00:00:00+01:", false},
                 {"2024-01-01T00:00:00+01:00:00", false},
                 {"2024-01-01T00:00:00+24:00", false},
                 {"2024-01-01T00:60:00Z", false},
                 {"2024-01-01 00:00:00Z", false},
                 {"2024-01-01", false},
             });
}

TEST(ValidatorsTest, Times) {
  // Without a date, second 60 depends only on the UTC time. 15:59:60-08:00 and 00:59:60+01:00 both
  // map to 23:59:60, while 23:59:60-00:01 maps to 00:00:60 and fails. A time also needs seconds
  // and an offset.
  expectRows(isValidTime, {
                              {"23:59:60+00:00", true},
                              {"15:59:60-08:00", true},
                              {"00:59:60+01:00", true},
                              {"12:00:00.0Z", true},
                              {"23:59:60-00:01", false},
                              {"23:58:60Z", false},
                              {"24:00:00Z", false},
                              {"12:00:00", false},
                              {"12:00Z", false},
                          });
  // The kind argument picks the rule set, so a plain date passes as Date and fails as Time.
  EXPECT_TRUE(isValidDateTime("2024-02-29", DateTimeValidationKind::Date));
  EXPECT_FALSE(isValidDateTime("2024-02-29", DateTimeValidationKind::Time));
}

TEST(ValidatorsTest, Emails) {
  // The local part may be a dot-atom, with no leading, trailing or doubled dot, or a quoted
  // string. The domain must be non-empty and free of spaces, and bracketed literals are rejected.
  expectRows(isValidEmail, {
                               {"a.b@c", true},
                               {"\"\"@x", true},
                               {"\"a b\\\"@x", true},
                               {"a@b@c", true},
                               {"!#$%&'*+-/=?^_`{|}~@x", true},
                               {"user@sub.example.com", true},
                               {".a@b", false},
                               {"a.@b", false},
                               {"a..b@c", false},
                               {"a@", false},
                               {"@b", false},
                               {"a b@c", false},
                               {"a@b c", false},
                               {"a@[b]", false},
                               {"\"a@b", false},
                               {"\"a\"b@c", false},
                               {"", false},
                           });
}

// Labels are separated by single dots, with no empty label at either end. Each starts with a
// letter, uses letters, digits and hyphens, and holds at most 63 bytes: label63 passes and 64
// bytes fail, whether alone or as a later label.
TEST(ValidatorsTest, Hostnames) {
  std::string const label63(63, 'a');
  expectRows(isValidHostname, {
                                  {"a", true},
                                  {"a-9.example", true},
                                  {"x1-.y", true},
                                  {label63, true},
                                  {label63 + "." + label63, true},
                                  {"x." + label63, true},
                                  {"", false},
                                  {"1a", false},
                                  {"a.", false},
                                  {"a..b", false},
                                  {".a", false},
                                  {"a-", false},
                                  {"a_b", false},
                                  {label63 + "a", false},
                                  {"x." + label63 + "a", false},
                              });
}

// Exactly four dot-separated decimal numbers from 0 to 255, with no leading zero and nothing
// before or after.
TEST(ValidatorsTest, IPv4) {
  expectRows(isValidIPv4, {
                              {"0.0.0.0", true},
                              {"255.255.255.255", true},
                              {"192.168.1.10", true},
                              {"01.1.1.1", false},
                              {"256.1.1.1", false},
                              {"1.2.3", false},
                              {"1.2.3.4.", false},
                              {"1.2.3.4.5", false},
                              {"1..3.4", false},
                              {"1.2.3.a", false},
                              {" 1.2.3.4", false},
                              {"", false},
                          });
}

// Eight groups of one to four hex digits in either case. "::" may appear once and stands for any
// run of zero groups, even none, as in 1:2:3:4:5:6:7::8. A dotted tail counts as two groups, so
// six groups plus a tail fill the address and seven overflow. Zone suffixes are rejected.
TEST(ValidatorsTest, IPv6) {
  expectRows(isValidIPv6, {
                              {"::", true},
                              {"::1", true},
                              {"1::", true},
                              {"1:2:3:4:5:6:7:8", true},
                              {"1:2:3:4:5:6:7::8", true},
                              {"::ffff:192.0.2.1", true},
                              {"1:2:3:4:5:6:1.2.3.4", true},
                              {"::001.002.003.004", true},
                              {"ABCD:ef01::", true},
                              {"1", false},
                              {":1", false},
                              {"1:", false},
                              {"1:2:3:4:5:6:7", false},
                              {"1:2:3:4:5:6:7:8:9", false},
                              {":::", false},
                              {"1:::2", false},
                              {"1::2::3", false},
                              {"12345::", false},
                              {"::ffff:256.0.0.1", false},
                              {"::1..2.3", false},
                              {"::ab.1.2.3", false},
                              {"1.2.3.4::", false},
                              {"1:2:3:4:5:6:7:1.2.3.4", false},
                              {"1:2:3:4:5:6:7::1.2.3.4", false},
                              {"fe80::1%eth0", false},
                              {" ::1", false},
                              {"", false},
                          });
}

TEST(ValidatorsTest, Uris) {
  expectRows(isValidUri, {
                             {"http://example.com", true},
                             {"https://user:pw@example.com:8443/a/b?c=d#e", true},
                             {"http://[::1]:80/", true},
                             {"http://192.168.0.1:65535/", true},
                             {"urn:isbn:0451450523", true},
                             {"mailto:someone@example.com", true},
                             {"file:///etc/hosts", true},
                             {"HTTP://EXAMPLE.COM/", true},
                             {"http://example.com/caf\xC3\xA9", true},
                             {"http://v1.2.example/", true},
                             {"http:example.com", false},
                             {"http://256.0.0.1/", false},
                             {"http://1.2.3/", false},
                             {"http://example.com:65536/", false},
                             {"wss:///path", false},
                             {"/a/b", false},
                             {"#frag", false},
                             {"//example.com/", false},
                             {"http://exa mple.com/", false},
                             {"http://example.com/a\\b", false},
                             {"", false},
                         });
}

TEST(ValidatorsTest, UriReferences) {
  // References also allow relative forms and the empty string, so "http:example.com" passes here
  // though isValidUri rejects it. Bad percent escapes, spaces, backslashes and a second '#' still
  // fail.
  expectRows(isValidUriReference, {
                                      {"", true},
                                      {"#frag", true},
                                      {"/a/b?c", true},
                                      {"../x", true},
                                      {"//host/path", true},
                                      {"http://[::1]:80/", true},
                                      {"urn:isbn:0451450523", true},
                                      {"http:example.com", true},
                                      {"/a b", false},
                                      {"a\\b", false},
                                      {"http://exa mple.com/", false},
                                      {"%zz", false},
                                      {"a#b#c", false},
                                  });
}

TEST(ValidatorsTest, UriTemplates) {
  // A braced expression takes an optional operator such as +, #, /, ? or &, then comma-separated
  // variables, each with an optional '*' or a ':' prefix length up to 9999. '=' is not accepted as
  // an operator, and an unclosed brace or a space fails.
  expectRows(isValidUriTemplate, {
                                     {"", true},
                                     {"/users/{id}", true},
                                     {"{?q,lang}{&page}", true},
                                     {"{+base}{/seg*}{#frag:3}", true},
                                     {"{var:9999}", true},
                                     {"{=x}", false},
                                     {"{x:10000}", false},
                                     {"{x", false},
                                     {"a b", false},
                                 });
}

TEST(ValidatorsTest, EncodingsAndLanguages) {
  // Encodings are matched case-sensitively against a fixed set of names.
  expectRows(isValidEncoding, {
                                  {"base64", true},
                                  {"quoted-printable", true},
                                  {"7bit", true},
                                  {"BASE64", false},
                                  {"gzip", false},
                                  {"", false},
                              });
  // Languages are two lowercase letters from a fixed set, so an unlisted pair such as "bh" fails
  // just like three letters or upper case.
  expectRows(isValidLanguage, {
                                  {"en", true},
                                  {"zh", true},
                                  {"zu", true},
                                  {"EN", false},
                                  {"eng", false},
                                  {"bh", false},
                                  {"", false},
                              });
}

TEST(ValidatorsTest, MediaTypes) {
  // Type and subtype must be lowercase and known. Leading white space is skipped, and parameters
  // or other text after the subtype are not checked, but a space before the slash fails.
  expectRows(isValidMediaType, {
                                   {"application/json", true},
                                   {" text/plain; charset=utf-8", true},
                                   {"*/*", true},
                                   {"application/problem+json", true},
                                   {"text/html garbage", true},
                                   {
                                       "application/"
                                       "vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                                       true,
                                   },
                                   {"Application/JSON", false},
                                   {"application", false},
                                   {"application/", false},
                                   {"application/x-unknown", false},
                                   {"text /plain", false},
                                   {"", false},
                               });
}

TEST(ValidatorsTest, Uuids) {
  // Five hex groups of 8-4-4-4-12 digits in either case. The first digit of the fourth group is
  // also checked: 0, a and B pass here and c fails.
  expectRows(isValidUuid, {
                              {"123e4567-e89b-12d3-a456-426614174000", true},
                              {"123E4567-E89B-12D3-A456-426614174000", true},
                              {"123e4567-e89b-12d3-0456-426614174000", true},
                              {"123e4567-e89b-12d3-B456-426614174000", true},
                              {"123e4567-e89b-12d3-c456-426614174000", false},
                              {"123e4567e89b-12d3-a456-426614174000-", false},
                              {"123e4567-e89b-12d3-a456-42661417400", false},
                              {"123e4567-e89b-12d3-a456-4266141740000", false},
                              {"g23e4567-e89b-12d3-a456-426614174000", false},
                          });
}

TEST(ValidatorsTest, JsonPointers) {
  // A non-empty pointer starts with '/'. Each token may hold any bytes, including a line feed, but
  // '~' must be followed by 0 or 1.
  expectRows(isValidJsonPointer, {
                                     {"", true},
                                     {"/", true},
                                     {"/a/b", true},
                                     {"/a~0b/~1", true},
                                     {"//", true},
                                     {"/a\nb", true},
                                     {"a", false},
                                     {"/a~", false},
                                     {"/a~2", false},
                                     {"#/a", false},
                                 });
  // A relative pointer is a non-negative integer without leading zeros, then an optional +N or -N
  // with a non-zero N without leading zeros, then either '#' alone or a JSON pointer. So "0#a" and
  // a bare "/a" fail.
  expectRows(isValidRelativeJsonPointer, {
                                             {"0", true},
                                             {"1/a", true},
                                             {"2+10/b", true},
                                             {"0-1#", true},
                                             {"0#", true},
                                             {"0#/a", true},
                                             {"0+1", true},
                                             {"10/a~1", true},
                                             {"", false},
                                             {"abc", false},
                                             {"01/a", false},
                                             {"1+0/a", false},
                                             {"1/a~2", false},
                                             {"1a", false},
                                             {"+1", false},
                                             {"0#a", false},
                                             {"/a", false},
                                         });
}

TEST(ValidatorsTest, Durations) {
  // Designators come in the order Y, M, D and, after T, H, M, S, each at most once with an integer
  // count. W stands alone, neither P nor T may be left empty, and only upper-case letters are
  // accepted.
  expectRows(isValidDuration, {
                                  {"P1Y2M3DT4H5M6S", true},
                                  {"P3W", true},
                                  {"PT0S", true},
                                  {"P1D", true},
                                  {"PT1H30M", true},
                                  {"P12Y", true},
                                  {"P", false},
                                  {"PT", false},
                                  {"P1YT", false},
                                  {"P1W2D", false},
                                  {"P1.5Y", false},
                                  {"P1M1Y", false},
                                  {"P1Y1Y", false},
                                  {"PT1S1M", false},
                                  {"P1", false},
                                  {"PW", false},
                                  {"1Y", false},
                                  {"p1y", false},
                              });
}

TEST(ValidatorsTest, Base64) {
  // The length must be a multiple of four in the standard alphabet, with at most two '=' at the
  // end and nothing after them. URL-safe letters and white space fail. Unused padding bits are not
  // checked, so "QR==" passes.
  expectRows(isValidBase64, {
                                {"", true},
                                {"QQ==", true},
                                {"QUI=", true},
                                {"QUJD", true},
                                {"a+/9QUJD", true},
                                {"QR==", true},
                                {"Q", false},
                                {"Q===", false},
                                {"====", false},
                                {"QQ=A", false},
                                {"Q Q=", false},
                                {"QU-_", false},
                                {"QUJD\n", false},
                            });
}

TEST(ValidatorsTest, Regexes) {
  // Unicode property classes such as \p{Letter} are accepted. Unbalanced parentheses or brackets
  // and a repetition range with its minimum above its maximum fail.
  expectRows(isValidRegex, {
                               {"^a+$", true},
                               {"^\\p{Letter}+$", true},
                               {"[a-z]{2,}", true},
                               {"(", false},
                               {"[a-", false},
                               {"a{2,1}", false},
                           });
}

// Every check must answer on a huge text: no recursion per character, no quadratic scans.
TEST(ValidatorsTest, LargeTextsAnswer) {
  // Each input is about 200,000 bytes: plain letters, dotted labels, pointer tokens, hex groups,
  // one long duration number, a deep path and Base64 text.
  std::string const letters(200'000, 'a');
  std::string labels;
  while (labels.size() < 200'000) labels += "abc.";
  labels += "d";
  std::string pointer;
  while (pointer.size() < 200'000) pointer += "/a~1";
  std::string hex;
  while (hex.size() < 200'000) hex += "abcd:";
  // The duration count has 200,000 digits and must still be accepted.
  std::string digits = "P" + std::string(200'000, '9') + "D";
  std::string path = "http://example.com/";
  while (path.size() < 200'000) path += "a/";
  std::string base64(200'000, 'Q');

  EXPECT_FALSE(isValidDate(letters));
  EXPECT_FALSE(isValidDateTime(letters));
  EXPECT_FALSE(isValidTime(letters));
  // The answers are checked too: a long local part and domain pass, while an unclosed quote must
  // fail.
  EXPECT_TRUE(isValidEmail(letters + "@" + letters));
  EXPECT_FALSE(isValidEmail("\"" + letters));
  EXPECT_TRUE(isValidHostname(labels));
  EXPECT_FALSE(isValidIPv4(labels));
  // The colon-separated hex text has far more than eight groups, so it fails.
  EXPECT_FALSE(isValidIPv6(hex));
  EXPECT_TRUE(isValidUri(path));
  EXPECT_TRUE(isValidUriReference(path));
  EXPECT_FALSE(isValidUri(letters));
  // Plain letters have no scheme, so isValidUri rejects them while isValidUriReference reads them
  // as a relative path.
  EXPECT_TRUE(isValidUriReference(letters));
  EXPECT_TRUE(isValidUriTemplate(letters));
  EXPECT_FALSE(isValidEncoding(letters));
  EXPECT_FALSE(isValidMediaType("application/" + letters));
  EXPECT_FALSE(isValidLanguage(letters));
  EXPECT_FALSE(isValidUuid(letters));
  EXPECT_TRUE(isValidJsonPointer(pointer));
  EXPECT_TRUE(isValidRelativeJsonPointer("0" + pointer));
  EXPECT_TRUE(isValidDuration(digits));
  EXPECT_TRUE(isValidBase64(base64));
  // The answer for a 200 KB pattern depends on the engine's size limit; it must only come back.
  (void)isValidRegex(letters);
  // 100,000 open parentheses must be rejected, and a short group followed by 1,000 literal
  // characters must be accepted.
  EXPECT_FALSE(isValidRegex(std::string(100'000, '(')));
  EXPECT_TRUE(isValidRegex("(a|b)*" + std::string(1'000, 'c')));
}

}  // namespace
}  // namespace corvane
