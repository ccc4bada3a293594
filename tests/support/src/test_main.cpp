#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// CTest marks a test skipped by this exit status (SKIP_RETURN_CODE in the test registration).
constexpr int kAllSkippedStatus = 77;

// A CTest test may run many cases: it is skipped only when every case it ran was, so that one
// skipped case never hides the outcome of the others.
bool everyRunCaseSkipped(testing::UnitTest const& unitTest) {
  return unitTest.skipped_test_count() == unitTest.test_to_run_count();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (RUN_ALL_TESTS() != 0) {
    return 1;
  }
  testing::UnitTest const& unitTest = *testing::UnitTest::GetInstance();
  if (unitTest.test_to_run_count() == 0) {
    // The cases over the shared documents are listed when ctest first runs the program: with
    // other test data now, a listed document may be gone.
    std::cout << "No test case matches " << GTEST_FLAG_GET(filter)
              << ": the test data changed since the tests were listed (touch the test program to\n"
                 "list them again).\n";
    return kAllSkippedStatus;
  }
  return everyRunCaseSkipped(unitTest) ? kAllSkippedStatus : 0;
}
