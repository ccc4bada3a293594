#pragma once

// Where the tests find the files of the checkout and of the build. Test sources name them relative
// to the two roots, so that every test object compiles the same in any clone at any path and the
// compiler cache serves it there; the roots themselves live in one object of the test support.

#include <filesystem>
#include <string_view>

namespace corvane::test_support {

// `relative` below the source tree this build came from; the tree itself when `relative` is empty.
std::filesystem::path sourcePath(std::string_view relative = {});

// `relative` below the build tree (a built program: "src/cli/corvane"); the tree itself when
// `relative` is empty.
std::filesystem::path buildPath(std::string_view relative = {});

}  // namespace corvane::test_support
