#include "corvane/foundation/replaceable_file.h"

#include <system_error>

#include <unistd.h>

#include "write_access.h"

namespace corvane {

namespace fs = std::filesystem;

bool hasWriteAccess(fs::path const& path, fs::file_status const& status) {
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (status.permissions() & kAnyWrite) != fs::perms::none && ::access(path.c_str(), W_OK) == 0;
}

bool isReplaceableFile(fs::path const& path) {
  std::error_code error;
  fs::file_status const target = fs::status(path, error);
  if (fs::exists(target) && !(fs::is_regular_file(target) && hasWriteAccess(path, target))) {
    return false;
  }
  fs::path const folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::file_status const folderStatus = fs::status(folder, error);
  return fs::is_directory(folderStatus) && hasWriteAccess(folder, folderStatus);
}

}  // namespace corvane
