#pragma once

#include <filesystem>

namespace corvane::test_support {

// The folder of shared test documents: $CORVANE_TESTDATA when set, else the default the build
// compiled in. Tests that need it skip when it is absent.
std::filesystem::path testDataDir();

}  // namespace corvane::test_support
