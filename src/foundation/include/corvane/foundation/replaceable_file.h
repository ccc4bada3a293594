#pragma once

// Whether a command may replace a file: the commands that rewrite a document write a temporary
// file beside it and rename it over the target, which the system allows whenever the folder is
// writable, even over a read-only file (which then changes owner). They ask this first instead.

#include <filesystem>

namespace corvane {

// True when `path` is a regular file the user may write, in a folder the user may write, or names
// nothing yet (not even a symbolic link) in such a folder. A file or folder without any write bit
// counts as read-only for every user, the superuser included, for whom the system's own check
// always says yes.
bool isReplaceableFile(std::filesystem::path const& path);

// Throws std::runtime_error "Failed to open file for writing: PATH (REASON)" unless
// isReplaceableFile(path). REASON is the system's ("Permission denied" also for a file or folder
// without any write bit, "Read-only file system", "No such file or directory", "Is a directory")
// or "not a regular file", "a symbolic link to a missing target".
void checkReplaceableFile(std::filesystem::path const& path);

}  // namespace corvane
