#include "corvane/test_support/test_support.h"

#include <cstdlib>

namespace corvane::test_support {

std::filesystem::path testDataDir() {
  if (char const* fromEnvironment = std::getenv("CORVANE_TESTDATA");
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return CORVANE_DEFAULT_TESTDATA;
}

}  // namespace corvane::test_support
