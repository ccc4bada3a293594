#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::test_support {

// The folder of shared test documents: $CORVANE_TESTDATA when set, else ../shared/testdata beside
// the source tree. Tests that need it skip when it is absent.
std::filesystem::path testDataDir();

// The JSON and YAML files below `folder`, as paths relative to it with '/' between names, sorted;
// none when the folder is absent. Tests over shared documents take one parameter per file, so that
// CTest runs them apart and in parallel.
std::vector<std::string> documentsBelow(std::filesystem::path const& folder);

// `text` as a GoogleTest parameter name: every character but ASCII letters and digits as '_'.
std::string testNameOf(std::string_view text);

}  // namespace corvane::test_support
