/*
 * Decides whether a file can be replaced by writing a new one in its folder. isReplaceableFile
 * answers yes or no, and checkReplaceableFile throws a writeFailure carrying the reason. Both go
 * through replacementRefusal, which checks the target and then its folder, using writeRefusal for
 * each permission test.
 */
#include "corvane/foundation/replaceable_file.h"

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "write_access.h"
#include "write_failure.h"

namespace corvane {

namespace fs = std::filesystem;

std::optional<std::string> writeRefusal(fs::path const& path, fs::file_status const& status) {
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // With no write bit at all, EACCES is returned before access() is asked, since access() can
  // still grant writing to a privileged process.
  if ((status.permissions() & kAnyWrite) == fs::perms::none) return systemReason(EACCES);
  if (::access(path.c_str(), W_OK) != 0) return systemReason(errno);
  return std::nullopt;
}

namespace {

// Why `path` may not be replaced, or nothing when it may.
std::optional<std::string> replacementRefusal(fs::path const& path) {
  std::error_code error;
  fs::file_status const target = fs::status(path, error);
  // status follows the link, so a link to nothing looks missing; symlink_status tells it apart
  // from a plain missing path.
  if (!fs::exists(target) && fs::is_symlink(fs::symlink_status(path, error))) {
    return kLinkToNothing;
  }
  if (fs::exists(target)) {
    if (!fs::is_regular_file(target)) return notAFileReason(fs::is_directory(target));
    if (auto refusal = writeRefusal(path, target)) return refusal;
  }
  fs::path const folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::file_status const folderStatus = fs::status(folder, error);
  if (error) return error.message();
  if (!fs::is_directory(folderStatus)) return systemReason(ENOTDIR);
  return writeRefusal(folder, folderStatus);
}

}  // namespace

bool isReplaceableFile(fs::path const& path) { return !replacementRefusal(path); }

void checkReplaceableFile(fs::path const& path) {
  if (auto const refusal = replacementRefusal(path)) {
    throw writeFailure(kCannotWrite, path.native(), *refusal);
  }
}

}  // namespace corvane
