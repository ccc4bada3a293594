/*
 * Joins a relative path onto the source or build root given by the CORVANE_SOURCE_ROOT and
 * CORVANE_BUILD_ROOT macros.
 */
#include "corvane/test_support/tree_paths.h"

namespace corvane::test_support {

namespace fs = std::filesystem;

namespace {

fs::path below(fs::path root, std::string_view relative) {
  // An empty relative path returns the root unchanged, with no trailing separator added.
  if (!relative.empty()) root /= relative;
  return root;
}

}  // namespace

fs::path sourcePath(std::string_view relative) { return below(CORVANE_SOURCE_ROOT, relative); }

fs::path buildPath(std::string_view relative) { return below(CORVANE_BUILD_ROOT, relative); }

}  // namespace corvane::test_support
