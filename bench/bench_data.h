#pragma once

// Where the benchmarks find the shared real-world documents, and reading one whole.

#include <filesystem>
#include <string>

#include "corvane/foundation/filesystem.h"
#include "corvane/test_support/test_support.h"

namespace corvane::bench {

inline std::filesystem::path realWorldFolder() {
  return test_support::testDataDir() / "openapi" / "real-world";
}

// The largest document most benchmarks time (13 MB of JSON).
inline std::filesystem::path githubJson() {
  return realWorldFolder() / "github" / "api.github.com.json";
}

inline std::string loadText(std::filesystem::path const& path) {
  return LocalFileSystem().read(path.string());
}

}  // namespace corvane::bench
