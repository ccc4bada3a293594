#pragma once

// Where the benchmarks find the shared real-world documents, and reading one whole.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvane::bench {

inline std::filesystem::path realWorldFolder() {
  return std::filesystem::path(CORVANE_BENCH_TESTDATA) / "openapi" / "real-world";
}

// The largest document most benchmarks time (13 MB of JSON).
inline std::filesystem::path githubJson() {
  return realWorldFolder() / "github" / "api.github.com.json";
}

inline std::string loadText(std::filesystem::path const& path) {
  std::ifstream input(path, std::ios::binary);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

}  // namespace corvane::bench
