/*
 * Checks that TermColorSetter::apply writes the expected escape sequence for a foreground and a
 * background code into a stream, and that a default-constructed setter writes only the four-byte
 * reset.
 */
#include "corvane/foundation/terminal_colors.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane::terminal {
namespace {

TEST(TermColorSetterTest, WritesTheEscapeSequenceForBothCodes) {
  struct Case {
    std::int32_t foreground;
    std::int32_t background;
    std::string expected;
  };
  // In these rows the hundreds digit of a code becomes the first field, and the rest is added to
  // 30 for foreground or 40 for background. A negative code adds nothing for its side, and with
  // both negative only the reset is written.
  for (auto const& c : std::vector<Case>{
           {-1, -1, "\x1b[0m"},
           {1, -1, "\x1b[0;31m"},
           {101, -1, "\x1b[1;31m"},
           {207, -1, "\x1b[2;37m"},
           {1, 4, "\x1b[0;31;0;44m"},
           {-1, 204, "\x1b[2;44m"},
           {100, 107, "\x1b[1;30;1;47m"},
           {-7, -1, "\x1b[0m"},  // any negative code is unset
       }) {
    SCOPED_TRACE(testing::Message() << c.foreground << ", " << c.background);
    std::ostringstream out;
    TermColorSetter{c.foreground, c.background}.apply(out);
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(TermColorSetterTest, DefaultIsTheFourByteReset) {
  std::ostringstream out;
  TermColorSetter{}.apply(out);
  EXPECT_EQ(out.str(), std::string("\x1b[0m"));
  EXPECT_EQ(out.str().size(), 4U);
}

}  // namespace
}  // namespace corvane::terminal
