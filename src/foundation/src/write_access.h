#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

// Why the user may not write the file or folder, or nothing when they may. Without any write bit
// it is read-only ("Permission denied") for every user, the superuser included, for whom the
// system's own check always says yes; otherwise the system's check decides ("Read-only file
// system", ...).
std::optional<std::string> writeRefusal(std::filesystem::path const& path,
                                        std::filesystem::file_status const& status);

}  // namespace corvane
