#pragma once

#include <filesystem>

namespace corvane {

// True when the file or folder has a write bit and the system lets the user write it. Without
// any write bit it counts as read-only for every user, the superuser included, for whom the
// system's own check always says yes.
bool hasWriteAccess(std::filesystem::path const& path, std::filesystem::file_status const& status);

}  // namespace corvane
