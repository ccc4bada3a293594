#pragma once

// What a folder holds, for tests that compare it before and after a run.

#include <filesystem>
#include <map>
#include <string>

namespace corvane::test_support {

// Every regular file below `folder` with its content, and every symbolic link with "-> TARGET",
// keyed by their paths relative to the folder; none when the folder is absent. Links are not
// followed.
std::map<std::string, std::string> filesBelow(std::filesystem::path const& folder);

}  // namespace corvane::test_support
