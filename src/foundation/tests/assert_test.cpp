#include "corvane/foundation/assert.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each failure prints its one line first and then ends the process through std::terminate (whose
// handler may add a line of its own, so only the start of the output is pinned).
TEST(ContractFailureDeathTest, UnreachablePrintsOneLine) {
  EXPECT_DEATH(unreachable(nullptr, "f", 12), "^Unreachable code at f:12\n");
  EXPECT_DEATH(unreachable("bad", "f", 1), "^Unreachable code: \\(bad\\) at f:1\n");
}

TEST(ContractFailureDeathTest, PreconditionNamesTheExpression) {
  EXPECT_DEATH(precondition_failed("x > 0", "negative", "f", 7),
               "^Precondition failed x > 0: \\(negative\\) at f:7\n");
  EXPECT_DEATH(precondition_failed("p != nullptr", nullptr, "src/a.cpp", -1),
               "^Precondition failed p != nullptr at src/a.cpp:-1\n");
}

TEST(ContractFailureDeathTest, PostconditionNamesTheExpression) {
  EXPECT_DEATH(postcondition_failed("size() == 2", "lost an item", "g.cpp", 40),
               "^Postcondition failed size\\(\\) == 2: \\(lost an item\\) at g.cpp:40\n");
}

}  // namespace
}  // namespace corvane
