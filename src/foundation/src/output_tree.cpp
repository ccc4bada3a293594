/*
 * Opens and makes the folders that lead to an output file. The root is opened once, following
 * links, and its descriptor is cached. The folders below it are first resolved in a single openat2
 * call that refuses links and escapes. When that fails, they are walked one component at a time
 * with O_NOFOLLOW, and this walk can create missing folders and name what stands in the way.
 * makeFolders keeps the folder it opened so that the next placeOf for the same path reuses it.
 * changed_ records that this run created something. The free functions throw the refusals that the
 * pre-write check shares.
 */
#include "output_tree.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "write_failure.h"

namespace corvane {

namespace {

namespace fs = std::filesystem;

bool isLink(int folder, char const* name) {
  struct stat info {};
  // False when the entry cannot be examined, so a failed fstatat is reported as "not a folder" by
  // the caller.
  return ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

// A folder opened only to reach what it holds, never through a link.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folders `relative` below `root` opened in one call, through no symbolic link and never out
// of the root; nothing when that fails for any reason (the walk one folder at a time then finds
// out why) or the system lacks the call.
Descriptor openBeneath(int root, fs::path const& relative) {
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  // The call fails, instead of resolving, on any link component or on a path that would leave
  // root, for example an absolute path.
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
  // On failure the syscall returns a negative value, which walk takes as an empty Descriptor and
  // answers by walking one folder at a time.
  return Descriptor(
      static_cast<int>(::syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how)));
}

}  // namespace

void cannotWrite(std::string_view file, std::string_view reason) {
  throw writeFailure(kCannotWrite, file, reason);
}

void throughALink(std::string_view path) {
  throw std::runtime_error(fmt::format("{}{}", kThroughALink, path));
}

void danglingLink(std::string_view path) {
  throw std::runtime_error(fmt::format("{}{}: its target is missing", kThroughALink, path));
}

void notAFolder(std::string_view path) {
  throw std::runtime_error(fmt::format("Cannot write into {}: it is not a folder", path));
}

void makeFollowedFolders(fs::path const& folder, std::string_view file) {
  std::error_code error;
  // create_directories follows links. On failure the loop below walks from the top to the first
  // component that is not a folder and names it.
  fs::create_directories(folder, error);
  if (!error) return;
  fs::path walked;
  for (fs::path const& component : folder) {
    walked /= component;
    std::error_code ignored;
    fs::file_status const status = fs::status(walked, ignored);
    if (fs::is_directory(status)) continue;
    // Something that exists but is no folder, such as a regular file, blocks the path.
    if (fs::exists(status)) notAFolder(walked.native());
    // status failed but lstat sees a link, so the link's target is missing.
    if (fs::is_symlink(fs::symlink_status(walked, ignored))) danglingLink(walked.native());
    break;
  }
  // Nothing more specific was found, so the original error's message becomes the reason.
  cannotWrite(file, error.message());
}

std::size_t chosenLength(std::string_view root, std::string_view file) {
  if (root.empty() || !file.starts_with(root)) return 0;
  // Matches only at a component boundary: root "out" gives 3 for "out" and for "out/a.txt" but 0
  // for "output/a", and root "out/" gives 4 for "out/a".
  if (file.size() == root.size() || root.ends_with('/') || file[root.size()] == '/') {
    return root.size();
  }
  return 0;
}

OutputTree::OutputTree(std::string root) : root_(std::move(root)) {}

bool OutputTree::holds(std::string_view path) const {
  // Strictly below: the root itself is not held.
  return chosenLength(root_, path) > 0 && path.size() > root_.size();
}

void OutputTree::makeFolders(std::string_view path) {
  madePlace_ = walk(path, true);
  madePath_ = path;
}

OutputTree::Place OutputTree::placeOf(std::string_view path) {
  // The cached place is taken out with exchange, so it serves one placeOf only. A later call for
  // the same path walks again.
  if (madePlace_.folder && madePath_ == path) return std::exchange(madePlace_, {});
  return walk(path, false);
}

OutputTree::Place OutputTree::walk(std::string_view path, bool create) {
  int const root = openRoot(path, create);
  // Assumes path starts with root_ (see holds). With root "out" and path "out/a/b.txt", below is
  // "a/b.txt", folders is "a" and the name is "b.txt".
  fs::path const below = fs::path(path.substr(root_.size())).relative_path();
  fs::path const folders = below.parent_path();
  bool const stepsUp = std::any_of(folders.begin(), folders.end(),
                                   [](fs::path const& component) { return component == ".."; });
  // With no folders, the root descriptor is duplicated so the Place owns its own descriptor while
  // rootFolder_ stays cached. Any ".." bypasses openBeneath, so walkFolders refuses it with a
  // clear message. openBeneath never creates, so a missing folder also ends in walkFolders.
  Descriptor folder = folders.empty() ? Descriptor(::fcntl(root, F_DUPFD_CLOEXEC, 0))
                      : stepsUp       ? Descriptor()
                                      : openBeneath(root, folders);
  if (!folder) folder = walkFolders(root, folders, path, create);
  return {std::move(folder), below.filename().string()};
}

// One folder at a time: finds which one is missing (and makes it), a link or no folder.
Descriptor OutputTree::walkFolders(int root, fs::path const& folders, std::string_view path,
                                   bool create) {
  int parent = root;
  fs::path shown(root_);
  Descriptor folder;
  for (fs::path const& component : folders) {
    // Skips empty and "." components, such as those a trailing slash leaves.
    if (component.empty() || component == ".") continue;
    if (component == "..") cannotWrite(path, "it leads out of the output folder");
    shown /= component;
    folder = openFolder(parent, component, path, shown, create);
    // parent borrows the descriptor that folder holds. openFolder has already used the previous
    // one before folder is reassigned.
    parent = folder.get();
  }
  // Every component was skipped, for example folders "./", so the root itself holds the file.
  if (!folder) folder = Descriptor(::fcntl(parent, F_DUPFD_CLOEXEC, 0));
  if (!folder) cannotWrite(path, systemReason(errno));
  return folder;
}

// The folder `name` in `parent`, made first when it is missing and `create` says so.
Descriptor OutputTree::openFolder(int parent, fs::path const& name, std::string_view path,
                                  fs::path const& shown, bool create) {
  // A link fails here with ELOOP and a non-folder with ENOTDIR, which the lines below tell apart.
  int folder = ::openat(parent, name.c_str(), kFolderFlags);
  if (folder < 0 && errno == ENOENT && create) {
    if (::mkdirat(parent, name.c_str(), 0777) == 0) {
      changed_ = true;
    } else if (errno != EEXIST) {
      cannotWrite(path, systemReason(errno));
    }
    folder = ::openat(parent, name.c_str(), kFolderFlags);
  }
  if (folder >= 0) return Descriptor(folder);
  if (errno != ENOTDIR && errno != ELOOP) cannotWrite(path, systemReason(errno));
  if (isLink(parent, name.c_str())) throughALink(shown.native());
  notAFolder(shown.native());
}

int OutputTree::openRoot(std::string_view path, bool create) {
  // The root is opened once; every later walk starts from this cached descriptor.
  if (rootFolder_) return rootFolder_.get();
  // Followed through links, as the user named it.
  int root = ::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // Only a missing root is made, together with its parents; any other open error is reported
  // below.
  if (root < 0 && errno == ENOENT && create) {
    makeFollowedFolders(fs::path(root_), path);
    changed_ = true;
    root = ::open(root_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  if (root < 0) {
    if (errno == ENOTDIR) notAFolder(root_);
    cannotWrite(path, systemReason(errno));
  }
  rootFolder_ = Descriptor(root);
  return root;
}

}  // namespace corvane
